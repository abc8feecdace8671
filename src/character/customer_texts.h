#pragma once

#include <string>
#include <vector>

namespace salon {

enum class CommentType { Perfect, Good, Bad };

/// One row of the meta table's "[COMMENTS]".
struct CommentsModel {
  int m_commentId = 0;
  CommentType m_commentType = CommentType::Perfect;
  std::string m_comment;
};

/// What a customer may say at the end of her level, by how pleased she is.
struct Comments {
  std::vector<std::string> TopComments;
  std::vector<std::string> MidComments;
  std::vector<std::string> WorstComments;
};

/// One row of the meta table's "[NAMES]".
struct CharacterInfoModel {
  int m_characterId = 0;
  std::string m_characterName;
};

/// The lines that the main menu's speech bubble draws from.
struct SpeechBubbleText {
  std::vector<std::string> m_Text;
};

}  // namespace salon
