/*
 * Shows an error in a modal box and, when a sender is set, lets the user send a report with a
 * comment. The error and its time stay in fields while the box is open, because the button's
 * callback receives neither. Both constructors end with one FEnvoi: a wrapper round the base's
 * EnvoyerRapport, or the caller's function.
 */
#include "admin/dialogues/GestionRapportErreurAdminServeur.h"

#include "admin/dialogues/FicheMemo.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/dialogues/QSMessagesNCheckBox.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

// Settles a null clock at construction, so FHorloge can be called without a test.
TypeHorlogeRapportErreur HorlogeOuSysteme(TypeHorlogeRapportErreur AHorloge) {
  if (AHorloge) return AHorloge;
  return [] { return std::chrono::system_clock::now(); };
}

}  // namespace

TGestionRapportErreurAdminServeur::TGestionRapportErreurAdminServeur(
    TRef<IInformationApplication> AInformation, TypeEnvoiRapportErreur AEnvoiDocument,
    TypeHorlogeRapportErreur AHorloge)
    : TGestionRapportErreur(std::move(AInformation), {}, std::move(AEnvoiDocument)),
      FHorloge(HorlogeOuSysteme(std::move(AHorloge))) {
  // Set even when AEnvoiDocument is null, so this constructor's box offers the report button.
  FEnvoi = [this](std::exception_ptr AErreur, const std::string& ACommentaire,
                  std::chrono::system_clock::time_point ADate) {
    EnvoyerRapport(AErreur, ACommentaire, ADate);
  };
}

TGestionRapportErreurAdminServeur::TGestionRapportErreurAdminServeur(
    TypeEnvoiRapportErreurAdmin AEnvoi, TypeHorlogeRapportErreur AHorloge)
    : TGestionRapportErreur(nullptr, {}, nullptr),
      FEnvoi(std::move(AEnvoi)),
      FHorloge(HorlogeOuSysteme(std::move(AHorloge))) {}

std::string TGestionRapportErreurAdminServeur::MessageErreur(std::exception_ptr AErreur) {
  try {
    // An exception_ptr can be read only by rethrowing it; what() is copied into the result before
    // the handler ends.
    std::rethrow_exception(AErreur);
  } catch (const std::exception& erreur) {
    return erreur.what();
  } catch (...) {
    return "Exception inconnue";
  }
}

void TGestionRapportErreurAdminServeur::OnGestionExceptionApplication(std::exception_ptr AErreur) {
  FErreur = AErreur;
  // Taken before the box opens: the report carries the time of the error, not of the click.
  FDate = FHorloge();
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  TQSInformationNCheckBox boite(nullptr,
                                FEnvoi ? TQSBDBoutons{TQSBDBouton::QSBRappErr} : TQSBDBoutons{},
                                skins ? skins->GetSkinData(1) : nullptr);
  boite.NCheckBox().SetTitreMessage("Une erreur est survenue");
  boite.NCheckBox().SetTexteMessage(QString::fromStdString(MessageErreur(AErreur)));
  boite.SetOnBoutonClick(TQSBDBouton::QSBRappErr, [this](QObject*) { EnvoyerRapportSaisi(); });
  boite.Afficher(true);
  boite.hide();
  // A kept exception_ptr would hold the exception alive until the next error.
  FErreur = nullptr;
  FDate = {};
}

void TGestionRapportErreurAdminServeur::EnvoyerRapportSaisi() {
  std::string commentaire;
  // Cancelled, the report still goes, with nothing said.
  if (!TFicheMemo::Saisir(QString::fromUtf8("Envoi du rapport d'erreur"),
                          QString::fromUtf8("Complément d'informations"), 0, 0, 0, commentaire,
                          true,
                          QString::fromUtf8("Merci de saisir ici les circonstances d'utilisation "
                                            "ayant générées l'erreur (fonctionnalité utilisée, "
                                            "commande activée ...)")))
    commentaire.clear();
  // Called without a test: the button exists only when FEnvoi is set.
  FEnvoi(FErreur, commentaire, FDate);
}

}  // namespace calvane
