#pragma once

#include <string>

namespace salon {

/// A sound meta table of twelve levels in days of three and two, with VIPs before levels 4 and 9.
inline std::string SmallTable() {
  std::string text = "[LEVELS],ignored\nheader,,,,,,,,,,,,,,,,,notes,eyeLiner\n";
  for (int level = 1; level <= 12; ++level) {
    const std::string number = std::to_string(level);
    text += number;
    text += ",1,1,1,-,-,2,";
    text += number;
    text += ",-,-,5;6,1,5;29;3;23,";
    text += level == 3 || level == 5 ? "1" : "0";
    text += ",f4,0,10;11;12;13";
    text += level == 2 ? ",a note,7\n" : "\n";
  }
  return text + R"([END]
[VIP LEVELS]
header
1,1,1,1,-,-,1,0,-,-,-,1,19,f1,4,0,1
2,1,1,1,-,-,1,0,-,-,-,1,23;21,f3,9,0,0;2
[END]
[TOOL UNLOCKS]
header
1,LATE,9
0,EARLY,2
[END]
[GIFT]
header
6,0;2;15,1;1;1
[END]
[SHOP UPGRADES]
header
0,123
[END]
[UPGRADE ITEMS]
header
7,Rug,100,0,1
[END]
[UPGRADES]
header
7,Blush,1,0
[END]
[SKINS]
header
20,Classic,2,1,0
[END]
[INFLUENCERS]
header
0,Poppy,3,Kind,Fans
[END]
[COMMENTS]
header
0,2,Hmm, well
[END]
[NAMES]
header
0,Ada
)";
}

/// `text` with the first `from` replaced.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

}  // namespace salon
