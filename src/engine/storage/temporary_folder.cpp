/*
 * Makes a uniquely named folder under the system's temporary path and removes it in the
 * destructor.
 */
#include "engine/storage/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "salon-XXXXXX";
  // `mkdtemp` writes the chosen name over the X's in place.
  if (!mkdtemp(name.data())) throw std::runtime_error{"cannot make a temporary folder"};
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
