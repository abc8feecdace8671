#pragma once

#include <vector>

#include "jewellery/motifs.h"
#include "kit/model.h"

namespace art {

/// Two studs and two rings for each of "Ear", "Brow", "Nose" and "Lip", named like "Ear0". A stud holds "Head". A ring
/// holds "Center", with the "Clip" and the anchor "Hole", where it passes through the skin.
std::vector<Node> PiecesOf(const Style& style);

/// The face gems "Metallic0" to "Chromium3", and their outlines "Guide0" to "Guide3".
Model Beads();

}  // namespace art
