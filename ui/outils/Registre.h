#pragma once

#include <string>
#include <vector>

class QWidget;

namespace calvane {

// Where a form places itself when shown.
enum class TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};

// A window's placement kept under the sub-keys AMots and the name suffix ASuffixe. No part of
// the program opens a placement store, so nothing is kept: a form stays where its own
// settings put it.
void SauverPlacementFenetre(const QWidget* AForme, const std::vector<std::string>& AMots,
                            const std::string& ASuffixe);
// False: no placement was kept; the form is neither moved nor sized.
bool RestaurerPlacementFenetre(QWidget* AForme, TPosition APosition,
                               const std::vector<std::string>& AMots, const std::string& ASuffixe);

}  // namespace calvane
