/*
 * Turns an officer's entry into changes of the kept base and returns the packets that describe
 * them. The entry is read first, then its head line is looked up, and the presence of "Motif"
 * chooses between settling the event and adding an exchange. Both paths take an image of the
 * tables, call a service inside one transaction, and compare the tables with the image afterwards.
 * The image must therefore be taken before the transaction starts, and the refusals that precede
 * the transaction leave the base as it was.
 */
#include "tools/serveurdonnees/SuivisAbsenceRetardDemoEssai.h"

#include <string>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "sessions/json/JSONUtilitaire.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/EntreeDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/ServicesVieScolaireDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The line that stands for its event itself, under which the exchanges about it are listed.
bool EstLigneDeTete(const TypeSuiviAbsenceRetard& ASuivi) {
  // A line with a sending medium, a reply medium or a letter type is an exchange, and so cannot
  // serve as the head of another one.
  return ASuivi.Envoi.NumeroMedia == 0 && ASuivi.Reponse.NumeroMedia == 0 &&
         ASuivi.NumeroLettreType == 0;
}

// An optional text of the entry; false when it is there but does not read.
bool TexteFacultatif(const boost::json::object* ADonnees, std::string_view ANom,
                     std::string& ATexte) {
  // A missing member counts as success and leaves ATexte as it was, so only a text that is present
  // can refuse the entry.
  return !ADonnees->contains(ANom) ||
         TJSONUtilitaire::GetString(ADonnees, ANom, KLongueurMaxTexteSuiviDemo, ATexte);
}

// The event's reason, among those of its kind, and whether it is settled, set through the
// services of the absences and of the lateness; nothing for an event of another kind, a reason
// the school does not have or a word on settling that does not read.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerMotifSuiviDemo(
    const TEntreePersonnelDemo& AEntree, const TypeSuiviAbsenceRetard& ATete) {
  TBaseXiMrv& base = *AEntree.Base;
  const boost::json::object* motif = TJSONUtilitaire::GetObjet(AEntree.Donnees, "Motif");
  bool reglee = false;
  if (!TJSONUtilitaire::GetBoolean(AEntree.Donnees, "Reglee", reglee)) return std::nullopt;
  // Holds the tables as they stand before the services are called; taken any later, it would miss
  // their changes.
  const TChangementsVieScolaireDemo avant;
  if (ATete.GenreAbsenceRetard == GAR_Absence) {
    // The reason is looked up only in the table of the event's own kind, here the absences'
    // reasons. The lateness branch below searches the other table.
    const uint32_t numero =
        LigneDeSaisieEssai(motif, TableDeBase<TXiMotifAbsenceEleve>(base), AEntree.Cryptage.get());
    IServiceAbsenceEleve* service = ServiceAbsenceEleveDemo();
    if (numero == 0 || !service ||
        !TableDeBase<TXiAbsenceEleve>(base).ArticleExiste(ATete.NumeroElement))
      return std::nullopt;
    // Both changes share one transaction: if setting the settlement raises, the reason set just
    // before is rolled back too.
    DansTransactionDemo(base, [&] {
      service->ModifierMotifAbsence(ATete.NumeroElement, numero, false);
      service->ModifierReglement(ATete.NumeroElement, reglee);
    });
  } else if (ATete.GenreAbsenceRetard == GAR_Retard) {
    const uint32_t numero =
        LigneDeSaisieEssai(motif, TableDeBase<TXiMotifRetard>(base), AEntree.Cryptage.get());
    IServiceRetard* service = ServiceRetardDemo();
    if (numero == 0 || !service || !TableDeBase<TXiRetard>(base).ArticleExiste(ATete.NumeroElement))
      return std::nullopt;
    DansTransactionDemo(base, [&] {
      service->ModifierMotifRetard(ATete.NumeroElement, numero);
      service->ModifierReglement(ATete.NumeroElement, reglee);
    });
  } else {
    return std::nullopt;
  }
  // Reached only after the transaction has committed, so the comparison sees the final rows.
  return avant.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerSuivisAbsenceRetardDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreePersonnelDemo> entree = LireEntreePersonnelDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv* base = entree->Base;
  TCryptageXml* cryptage = entree->Cryptage.get();
  const uint32_t personnel = entree->Personnel;
  const boost::json::object* donnees = entree->Donnees;

  // Every value is read before anything changes.
  auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(*base);
  auto& medias = TableDeBase<TXiMedia>(*base);
  const uint32_t tete =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Suivi"), suivis, cryptage);
  // The event's own reason and settling, on its head line.
  if (donnees->contains("Motif")) {
    // The test for 0 comes first because Donnees needs the number of a real line. The same order
    // protects both lookups in the exchange's check further down.
    if (tete == 0 || !EstLigneDeTete(suivis.Donnees(tete))) return std::nullopt;
    return AppliquerMotifSuiviDemo(*entree, suivis.Donnees(tete));
  }
  const uint32_t media =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Media"), medias, cryptage);
  // The medium must be one marked for sending; one without Envoi is refused even though its row
  // exists.
  if (tete == 0 || media == 0 || !EstLigneDeTete(suivis.Donnees(tete)) ||
      !medias.Donnees(media).Envoi)
    return std::nullopt;
  TDateTime date = 0;
  if (!TJSONUtilitaire::GetDateTime(donnees, "Date", true, date) || date <= 0) return std::nullopt;
  TypeSuiviAbsenceRetard echange = suivis.NouvelArticle();
  if (!TexteFacultatif(donnees, "Interlocuteur", echange.Envoi.Interlocuteur) ||
      !TexteFacultatif(donnees, "Commentaire", echange.Commentaire))
    return std::nullopt;
  // The kind and the element come from the head line, not from the entry, so that the exchange
  // belongs to the same event as its head.
  echange.GenreAbsenceRetard = suivis.Donnees(tete).GenreAbsenceRetard;
  echange.NumeroElement = suivis.Donnees(tete).NumeroElement;
  echange.Envoi.NumeroMedia = media;
  // The author is the staff member found when the entry was read; "donnees" has no say in it.
  echange.Envoi.NumeroPersonnel = personnel;
  echange.Envoi.Date = date;

  IServiceSuiviAbsenceRetard* service = ServiceSuiviAbsenceRetardDemo();
  if (!service) return std::nullopt;
  // The number given back in cree is not used: the new line reaches the clients because it is
  // absent from this image and present in the table afterwards.
  const TChangementsVieScolaireDemo avant;
  DansTransactionDemo(*base, [&] {
    uint32_t cree = 0;
    service->Creer(echange, cree);
  });
  return avant.Commandes();
}

}  // namespace calvane
