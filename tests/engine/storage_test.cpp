/*
 * Tests that settings reach the disk at the end of a frame and survive damage and failed writes.
 * The fixture opens the global Settings on a temporary file, sets two values and runs a frame, so
 * each test starts with that file written.
 */
#include "engine/storage/storage.h"

#include "engine/storage/temporary_folder.h"
#include "tests/engine/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class StorageTest : public EngineTest {
 protected:
  StorageTest() {
    Settings.Open(file);
    Settings.SetInt("Cash", 68);
    Settings.SetFloat("Volume", 1);
    RunFrame();
  }
  // Ends the run and opens the same file again, so later reads come from disk.
  void Relaunch() {
    EndRun();
    Settings.Open(file);
  }

  TemporaryFolder folder;
  fs::path file = folder.Path() / "settings.json";
};

TEST_F(StorageTest, AFrameEndsWithAWriteThatKeepsTheTypes) {
  StoredSettings other;
  other.Open(file);
  EXPECT_EQ(other.GetInt("Cash"), 68);
  EXPECT_EQ(other.GetFloat("Volume"), 1);
  // Volume holds the whole number 1 but was stored as a float, so asking for an integer gives the
  // fallback.
  EXPECT_EQ(other.GetInt("Volume", -1), -1);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
  fs::resize_file(file, 9);
  Relaunch();
  EXPECT_EQ(Settings.GetInt("Cash"), 68);
  EXPECT_TRUE(fs::exists(file.string() + ".damaged"));
  RunFrame();
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
  const auto before = ReadFile(file);
  const fs::path obstacle = file.string() + ".partial";
  // A folder under the name of the partial file makes the write fail before it touches the real
  // one.
  fs::create_directory(obstacle);
  Settings.SetInt("Cash", 143);
  RunFrame();
  EXPECT_EQ(ReadFile(file), before);

  fs::remove(obstacle);
  // Nothing sets the value again, so the new content can only come from a retry within these six
  // seconds.
  RunFor(6);
  EXPECT_THAT(*ReadFile(file), testing::HasSubstr("143"));
}

}  // namespace
}  // namespace engine
