#pragma once

#include <string>

namespace calvane {

// The label form of a text: the text, a blank and a colon.
std::string Libelle(const std::string& AChaine);

void EnregistrerChainesStd();

}  // namespace calvane
