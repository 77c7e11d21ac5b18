#include "tools/serveurdonnees/SuivisAbsenceRetardDemoEssai.h"

#include <string>

#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "sessions/json/JSONUtilitaire.h"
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
  return ASuivi.Envoi.NumeroMedia == 0 && ASuivi.Reponse.NumeroMedia == 0 &&
         ASuivi.NumeroLettreType == 0;
}

// An optional text of the entry; false when it is there but does not read.
bool TexteFacultatif(const boost::json::object* ADonnees, std::string_view ANom,
                     std::string& ATexte) {
  return !ADonnees->contains(ANom) ||
         TJSONUtilitaire::GetString(ADonnees, ANom, KLongueurMaxTexteSuiviDemo, ATexte);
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
  const uint32_t media =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Media"), medias, cryptage);
  if (tete == 0 || media == 0 || !EstLigneDeTete(suivis.Donnees(tete)) ||
      !medias.Donnees(media).Envoi)
    return std::nullopt;
  TDateTime date = 0;
  if (!TJSONUtilitaire::GetDateTime(donnees, "Date", true, date) || date <= 0) return std::nullopt;
  TypeSuiviAbsenceRetard echange = suivis.NouvelArticle();
  if (!TexteFacultatif(donnees, "Interlocuteur", echange.Envoi.Interlocuteur) ||
      !TexteFacultatif(donnees, "Commentaire", echange.Commentaire))
    return std::nullopt;
  echange.GenreAbsenceRetard = suivis.Donnees(tete).GenreAbsenceRetard;
  echange.NumeroElement = suivis.Donnees(tete).NumeroElement;
  echange.Envoi.NumeroMedia = media;
  echange.Envoi.NumeroPersonnel = personnel;
  echange.Envoi.Date = date;

  IServiceSuiviAbsenceRetard* service = ServiceSuiviAbsenceRetardDemo();
  if (!service) return std::nullopt;
  const TChangementsVieScolaireDemo avant;
  DansTransactionDemo(*base, [&] {
    uint32_t cree = 0;
    service->Creer(echange, cree);
  });
  return avant.Commandes();
}

}  // namespace calvane
