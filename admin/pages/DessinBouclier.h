#pragma once

#include <QColor>
#include <QImage>

namespace calvane {

class TQSbsSkinButton;

// The shield that marks a command needing the system's rights, drawn on AFond.
QImage ImageBouclier(int ATaille, const QColor& AFond);
// The shield on the button's glyph for a user who is no administrator; nothing for one who is.
void AjouterDessinBouclierSurBoutonPrefixeURL(TQSbsSkinButton& ABouton, bool AEstAdministrateur);

}  // namespace calvane
