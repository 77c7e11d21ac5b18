/*
 * Turns a web-space entry of appraisals into writes on the kept demonstration base and hands back
 * the command packets for the clients. Three public entry points fix the kind of entry and share
 * one routine, which works in two phases: it first resolves the rows, checks the teacher's right
 * and reads every text into memory, then writes them in a single transaction. A refusal in the
 * first phase returns nothing with the base untouched. The change tracker is set on the appraisals
 * table before the transaction and asked for its packets after it.
 */
#include "tools/serveurdonnees/AppreciationsDemoEssai.h"

#include <string>

#include "foundation/transactions/Transaction.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// One appraisal read from the entry and waiting to be written. Eleve stays 0 only for the class's
// own appraisal; a pupil's element that resolves to 0 is refused.
struct TAppreciationSaisie {
  uint32_t Eleve = 0;
  uint32_t Rang = 1;
  std::string Texte;
};

// The appraisals an entry writes: a service's on the report card or the transcript, or the
// class's general ones.
enum class TypeSaisieAppreciations { Bulletin, Releve, Generales };

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciations(
    const boost::json::object& ARacine, TypeSaisieAppreciations AGenre) {
  const bool releve = AGenre == TypeSaisieAppreciations::Releve;
  TBaseXiMrv* base = BaseDemoGardee();
  if (!base) return std::nullopt;
  // Two levels are told apart here: an empty optional refuses the entry, while the reference
  // inside it is handed on as it is to each row lookup.
  const std::optional<TRef<TCryptageXml>> cryptage = CryptageDeSaisieEssai(ARacine);
  if (!cryptage) return std::nullopt;
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(donnees, "ListeEleves");
  // The report card's entry may carry the class's appraisal of the service instead of, or
  // beside, its pupils'.
  const bool avecClasse = AGenre == TypeSaisieAppreciations::Bulletin && donnees &&
                          donnees->contains("AppreciationClasse");
  std::string texteClasse;
  if (avecClasse && !TJSONUtilitaire::GetString(donnees, "AppreciationClasse",
                                                KLongueurMaxAppreciationDemo, texteClasse))
    return std::nullopt;
  // Stands in for an absent pupil list when only the class's appraisal is sent. It is declared at
  // function level because liste points to it until the count check below.
  const boost::json::array vide;
  if (!liste && avecClasse) liste = &vide;
  if (!liste || (liste->empty() && !avecClasse) || liste->size() > KMaxElevesAppreciationsDemo)
    return std::nullopt;
  auto& services = TableDeBase<TXiService>(*base);
  const uint32_t periode =
      LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Periode"),
                         TableDeBase<TXiPeriodeNotation>(*base), cryptage->get());
  // Stays 0 for general appraisals, which belong to a class and no service; the lookup and the
  // creation below then use 0 as their service.
  uint32_t service = 0;
  uint32_t classe = 0;
  if (AGenre == TypeSaisieAppreciations::Generales) {
    classe = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Classe"),
                                TableDeBase<TXiClasse>(*base), cryptage->get());
  } else {
    service = LigneDeSaisieEssai(TJSONUtilitaire::GetObjet(donnees, "Service"), services,
                                 cryptage->get());
    // The class comes from the service, not from the entry, so an entry cannot pair a service with
    // another class.
    classe = services.GetClasse(service);
    if (service == 0) return std::nullopt;
  }
  if (periode == 0 || classe == 0) return std::nullopt;
  // As the data server does, the entry is the connected teacher's own: a service he teaches,
  // the general appraisals of a class he is principal teacher of.
  const uint32_t professeur = UtilisateurDeSaisieEssai(
      ARacine, KGenreEnseignant, TableDeBase<TXiProfesseur>(*base), cryptage->get());
  if (professeur == 0 ||
      (AGenre == TypeSaisieAppreciations::Generales
           ? !TableDeBase<TXiRelationClassePP>(*base).EstProfesseurPrincipal(professeur, classe)
           : !services.EstProfesseurDuService(service, professeur)))
    return std::nullopt;
  // Both limits lie below 9, so a pupil's element cannot reach the rank kept for the class's
  // appraisal.
  const int64_t rangMax = AGenre == TypeSaisieAppreciations::Generales
                              ? KRangMaxAppreciationGeneraleDemo
                              : KRangMaxAppreciationDemo;

  // Every appraisal is read before anything changes.
  auto& eleves = TableDeBase<TXiEleve>(*base);
  std::vector<TAppreciationSaisie> saisies;
  for (const boost::json::object* element : TJSONUtilitaire::GetItemsObject(liste)) {
    TAppreciationSaisie saisie;
    saisie.Eleve = LigneDeSaisieEssai(element, eleves, cryptage->get());
    // Rank used when the element has no "Rang". A transcript keeps 0 and refuses the key whatever
    // its value; elsewhere "Rang" 8 passes on a report card but is refused among general
    // appraisals, whose limit is 7.
    int64_t rang = releve ? 0 : 1;
    if (saisie.Eleve == 0 ||
        !TJSONUtilitaire::GetString(element, "Appreciation", KLongueurMaxAppreciationDemo,
                                    saisie.Texte) ||
        (element->contains("Rang") &&
         (releve || !TJSONUtilitaire::GetInteger(element, "Rang", rang))) ||
        (!releve && (rang < 1 || rang > rangMax)))
      return std::nullopt;
    saisie.Rang = static_cast<uint32_t>(rang);
    saisies.push_back(std::move(saisie));
  }
  // Each object handed over by the loop adds one entry, so a lower count reveals an element that
  // was not an object: three elements with a number among them give two entries, and the whole
  // list is refused.
  if (saisies.size() != liste->size()) return std::nullopt;
  // Added after the count check, which it would otherwise upset by one.
  if (avecClasse) {
    TAppreciationSaisie saisie;
    saisie.Rang = KRangAppreciationClasseDemo;
    saisie.Texte = std::move(texteClasse);
    saisies.push_back(std::move(saisie));
  }

  auto& appreciations = TableDeBase<TXiAppreciation>(*base);
  TChangementsLignesDemo changements({&appreciations});
  DansTransactionDemo(*base, [&] {
    const TRef<IServiceAppreciation> serviceAppreciations =
        ServiceListeCliente<IServiceAppreciation>(*base);
    // An exception rather than a return: returning would only leave the lambda, and the function
    // would go on as if the entry had been written.
    if (!serviceAppreciations) throw Exception("Service des appréciations absent");
    for (const TAppreciationSaisie& saisie : saisies) {
      // Looked up at each entry's turn, not beforehand, so that an entry naming the same pupil and
      // rank as an earlier one is judged on what that one left.
      const uint32_t existante =
          appreciations.ChercherAppreciation(saisie.Eleve, classe, service, periode, saisie.Rang);
      // The existing row and the text decide together: a row with empty text is deleted, a row
      // with text is rewritten, no row with text is created, and no row with empty text needs
      // nothing.
      if (existante != 0 && saisie.Texte.empty())
        serviceAppreciations->Supprimer(existante);
      else if (existante != 0)
        serviceAppreciations->ModifierIntitule(existante, saisie.Texte);
      else if (!saisie.Texte.empty()) {
        uint32_t creee = 0;
        serviceAppreciations->Creer(saisie.Eleve, classe, service, saisie.Rang, periode,
                                    saisie.Texte, creee);
      }
    }
  });
  return changements.Commandes();
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciations(ARacine, TypeSaisieAppreciations::Bulletin);
}

// An "AppreciationClasse" in a transcript entry is not read, so it cannot replace a missing pupil
// list.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsReleveDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciations(ARacine, TypeSaisieAppreciations::Releve);
}

std::optional<std::vector<std::vector<uint8_t>>> AppliquerAppreciationsGeneralesDemo(
    const boost::json::object& ARacine) {
  return AppliquerAppreciations(ARacine, TypeSaisieAppreciations::Generales);
}

}  // namespace calvane
