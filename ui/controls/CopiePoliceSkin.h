#pragma once

class QWidget;

namespace calvane {

struct TPoliceSkin;

// Gives the control the skin's font: its name, size, colour and style, each only where it
// differs, so that a control already in that font is not laid out again.
void CopierPoliceSkin(QWidget& AControle, const TPoliceSkin& APolice);

}  // namespace calvane
