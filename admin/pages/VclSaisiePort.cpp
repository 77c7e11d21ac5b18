/*
 * Takes a port typed over a field, cleans it, checks it and reports problems in messages. The
 * entry itself is a function given by the caller, so the same checks apply whatever shows the
 * editor, and the answer of the check decides whether the caller's port is replaced.
 */
#include "admin/pages/VclSaisiePort.h"

#include <algorithm>
#include <cctype>

#include "foundation/texte/Format.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/listes/SaisieDansListe.h"

namespace calvane {

bool SaisieTexteEnPlace(QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax) {
  return SaisirTexteEnPlace(AChamp, ATexte, ALongueurMax);
}

bool ControlerPort(const std::string& APort, TypeProtocolePort AProtocole,
                   bool ASansAvertissement) {
  // VerifierPort classes the text and fills numero, which the messages about an invalid or a
  // reserved number show; the unknown service is shown as typed.
  int64_t numero = 0;
  switch (VerifierPort(APort, AProtocole, numero)) {
    case TypeClassePort::CP_Valide:
      return true;
    case TypeClassePort::CP_ServiceIntrouvable:
      MessageInformation(Formater(
          "Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.",
          {APort}));
      return true;
    case TypeClassePort::CP_Invalide:
      MessageErreur(Formater("%d n'est pas un numéro de port valide.", {numero}), "");
      return false;
    case TypeClassePort::CP_Reserve:
      // The flag silences this warning only: the port is kept either way, and the other messages
      // still appear.
      if (!ASansAvertissement)
        MessageInformation(Formater(
            "%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes "
            "de compatibilité avec d'autres applications.",
            {numero}));
      return true;
  }
  return false;
}

bool SaisirPort(std::string& APort, TypeProtocolePort AProtocole, QWidget& AChamp,
                const TypeSaisieTexteEnPlace& ASaisie, bool ASansAvertissement) {
  if (!ASaisie) return false;
  std::string texte = APort;
  if (!ASaisie(AChamp, texte, 30)) return false;
  // Blanks inside the text go too: " 80 80 " becomes "8080". The unsigned char parameter matters,
  // because isspace is undefined for the negative values that non-ASCII bytes may have as plain
  // char.
  texte.erase(std::remove_if(texte.begin(), texte.end(),
                             [](unsigned char ACaractere) { return std::isspace(ACaractere); }),
              texte.end());
  if (!ControlerPort(texte, AProtocole, ASansAvertissement)) return false;
  APort = texte;
  return true;
}

}  // namespace calvane
