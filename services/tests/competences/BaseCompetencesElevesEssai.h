/*
 * Builds a small school for tests of pupils' competences: the constructor fills the tables,
 * registers five services on a proxy list, then hands that list to the base. Tests reach the
 * services through Service<I>() and the stored rows through Table<T>(). The helpers write rows
 * straight into the tables without going through a service, so a test can store exactly the state
 * it wants. Row numbers kept in the fields tie the parts together: new subject services take the
 * class and teacher, and results take their level from the competence tree. The destructor takes
 * the list off the base before emptying it.
 */
#pragma once

// The competence tree of the tests grown with what the pupils' pillars need: the "LVE-A2"
// pillar, stages "P1" and "P2", a class 3A of two pupils with two modern-language subject
// services and a maths one, and the services of the pillars, results and brevet records on a
// list of proxies. The clock of the results is the tests'.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveElementPilier.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

// The members are public and the class has no test framework in it, so a fixture can inherit it
// beside ::testing::Test. An object must not be copied or moved, because the service clocks hold
// its address.
class TBaseCompetencesElevesEssai {
 public:
  TBaseCompetencesElevesEssai() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceRelationElevePilierDeCompetence>(FListe, *FImage.Ruz,
                                                                             base);
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, base);
    // The clock lambda reads FMaintenant each time it is called, so a test that changes the field
    // later also moves the time this service sees.
    TServiceInvocable::CreerService<TServiceRelationEleveCompetence>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEleveSousItem>(FListe, *FImage.Ruz, base)
        ->SetMaintenant([this] { return FMaintenant; });
    TServiceInvocable::CreerService<TServiceRelationEleveElementPilier>(FListe, *FImage.Ruz, base);

    // Code and label get the same text. RelationsDe prints the code, so "P1" here is the "P1" in
    // the texts the tests compare.
    auto palier = [&](const char* ACode, int32_t AOrdre) {
      TypePalier ligne = FEssai.Table<TXiPalier>().NouvelArticle();
      ligne.Code = ligne.Libelle = ACode;
      ligne.Ordre = AOrdre;
      return FEssai.Table<TXiPalier>().Creer(ligne);
    };
    FP1 = palier("P1", 11);
    FP2 = palier("P2", 12);
    TypePilierDeCompetence pilier = FEssai.Table<TXiPilierDeCompetence>().NouvelArticle();
    pilier.Code = "LVE-A2";
    pilier.Libelle = "Langue vivante";
    pilier.Ordre = 2;
    FLVE = FEssai.Table<TXiPilierDeCompetence>().Creer(pilier);

    // The class and the teacher must exist before the Service calls below, which copy FClasse and
    // FProfesseur into each row; called earlier, they would store 0 for both.
    FClasse = FEssai.NouvelleClasse("3A");
    FProfesseur = NouveauProfesseurCours(FEssai, "DUPONT");
    FEleve = FEssai.NouvelEleve("DURAND");
    FAutreEleve = FEssai.NouvelEleve("MARTIN");
    for (uint32_t eleve : {FEleve, FAutreEleve})
      FEssai.Membre(eleve, TypeGenreRessource::Classe, FClasse);
    FAnglais = Service(Matiere("ANGLAIS", true));
    FEspagnol = Service(Matiere("ESPAGNOL", true));
    // Maths has no modern-language mark. It is the service that shows an arrival in the class
    // makes LVE-A2 relations for the marked subjects alone.
    FMaths = Service(Matiere("MATHS", false));

    // The list is attached last, so the starting rows above are written before the base is given
    // these services.
    TSetupBaseXi::SetServices(base, &FListe);
  }
  // The base lets go of the list first, so it does not keep a pointer to proxies that are being
  // removed. FEssai is declared before FListe and is therefore still alive here.
  ~TBaseCompetencesElevesEssai() {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  template <class T>
  T& Table() {
    return FEssai.Table<T>();
  }
  // Shares its name with the row builder below: Service<I>() fetches a proxy, while
  // Service(AMatiere) creates a row and returns its number.
  template <class I>
  TRef<I> Service() {
    return FListe.GetProxyParInterface<I>();
  }

  uint32_t Matiere(const char* ALibelle, bool ALVE) {
    auto& matieres = Table<TXiMatiere>();
    TypeMatiere matiere = matieres.NouvelArticle();
    matiere.Libelle = matiere.Code = ALibelle;
    matiere.EstLVE = ALVE;
    return matieres.Creer(matiere);
  }
  // A whole-subject service of class 3A.
  uint32_t Service(uint32_t AMatiere) {
    TypeService service = Table<TXiService>().NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = FClasse;
    service.NumeroProfesseur = FProfesseur;
    return Table<TXiService>().Creer(service);
  }
  // Writes the class's row alone. The tests then call the pillar service to have the pupils'
  // relations follow.
  uint32_t PiliersDeClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    auto& relations = Table<TXiRelationClassePilierDeCompetence>();
    TypeRelationClassePilierDeCompetence relation = relations.NouvelArticle();
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    return relations.Creer(relation);
  }
  // The stage/pillar link of the reference list, read-only when official.
  uint32_t PalierPilier(uint32_t APalier, uint32_t APilier, bool ALectureSeule) {
    auto& relations = Table<TXiRelationPalierPilierDeCompetence>();
    TypeRelationPalierPilierDeCompetence relation = relations.NouvelArticle();
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.LectureSeule = ALectureSeule;
    // The order is asked for while the new link is not yet stored, so the link does not count
    // itself.
    relation.OrdreDansPalier = relations.OrdreSuivantDansPalier(APalier);
    return relations.Creer(relation);
  }
  // Results are locked once they are older than a day, in the current year too.
  void VerrouillerApresUnJour() {
    auto& notation = ParametresDeBase<TParametresNotation>(*FEssai.FBase);
    notation.SetVerrouValidationsAnneesEnCours(true);
    notation.SetVerrouValidationsAnneesPrecedentes(true);
    // With a limit of 1 day, the tests' results dated 30 days back are locked and those dated
    // today are still open.
    notation.SetVerrouApresNbJours(1);
  }
  // An acquired item result under the relation, its lock date chosen by the test.
  uint32_t ResultatItem(uint32_t ARelation, uint32_t AItem, TDateTime ADateVerrou) {
    // The pupil comes from the relation, so a result and the relation it hangs on cannot name two
    // different pupils. The relation must already exist.
    const TypeRelationElevePilierDeCompetence relation =
        Table<TXiRelationElevePilierDeCompetence>().Donnees(ARelation);
    TypeRelationEleveCompetence resultat = Table<TXiRelationEleveCompetence>().NouvelArticle();
    resultat.NumeroEleve = relation.NumeroEleve;
    resultat.NumeroCompetence = AItem;
    resultat.NumeroRelationElevePilier = ARelation;
    resultat.NumeroNiveauDAcquisition = FArbre.Niveaux[OCNDA_Acquis];
    // One date serves for both fields: a result locked since 30 days ago was also evaluated 30
    // days ago.
    resultat.DateEvaluation = resultat.DateVerrou = ADateVerrou;
    return Table<TXiRelationEleveCompetence>().Creer(resultat);
  }
  // Works as ResultatItem does, with the evaluation day held in Date.
  uint32_t ResultatSousItem(uint32_t ARelation, uint32_t ASousItem, TDateTime ADateVerrou) {
    const TypeRelationElevePilierDeCompetence relation =
        Table<TXiRelationElevePilierDeCompetence>().Donnees(ARelation);
    TypeRelationEleveSousItem resultat = Table<TXiRelationEleveSousItem>().NouvelArticle();
    resultat.NumeroEleve = relation.NumeroEleve;
    resultat.NumeroSousItem = ASousItem;
    resultat.NumeroRelationElevePilier = ARelation;
    resultat.NumeroNiveauDAcquisition = FArbre.Niveaux[OCNDA_Acquis];
    resultat.Date = resultat.DateVerrou = ADateVerrou;
    return Table<TXiRelationEleveSousItem>().Creer(resultat);
  }
  // The item's next sub-item.
  uint32_t SousItem(uint32_t AItem, const char* AId) {
    TypeSousItem sousItem = Table<TXiSousItem>().NouvelArticle();
    sousItem.NumeroCompetence = AItem;
    sousItem.Libelle = sousItem.IdSousItem = AId;
    // Ranks start at 1 and follow the count of sub-items already stored: with two present, the new
    // one gets 3.
    sousItem.Ordre =
        static_cast<int32_t>(Table<TXiSousItem>().ListerSousItemsDeLaCompetence(AItem).size()) + 1;
    return Table<TXiSousItem>().Creer(sousItem);
  }
  // Each relation of the pupil as "pillar code/stage code/service's subject or 0".
  std::vector<std::string> RelationsDe(uint32_t AEleve) {
    auto& relations = Table<TXiRelationElevePilierDeCompetence>();
    std::vector<std::string> textes;
    for (uint32_t relation : relations.ListerRelationsDeLEleve(AEleve)) {
      const auto& ligne = relations.Donnees(relation);
      // A relation with no service has no subject to look up, so 0 is handled before any row is
      // read. Otherwise the path runs from relation to service to subject to label, giving for
      // example "LVE-A2/P1/ANGLAIS".
      const std::string service =
          ligne.NumeroService == 0
              ? "0"
              : Table<TXiMatiere>()
                    .Donnees(Table<TXiService>().Donnees(ligne.NumeroService).NumeroMatiere)
                    .Libelle;
      textes.push_back(Table<TXiPilierDeCompetence>().Donnees(ligne.NumeroPilierDeCompetence).Code +
                       "/" + Table<TXiPalier>().Donnees(ligne.NumeroPalier).Code + "/" + service);
    }
    // Sorting makes the comparison independent of the table's listing order. Equal texts are kept,
    // so a relation made twice would show up as two entries.
    std::sort(textes.begin(), textes.end());
    return textes;
  }
  // True when the call raises E or a type derived from it, false when it returns normally. Any
  // other exception passes through to the test.
  template <class E>
  static bool Leve(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (E&) {
      return true;
    }
    return false;
  }

  // The declaration order matters: FImage and FArbre are built from FEssai, and since destruction
  // runs in reverse, FEssai goes last.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TArbreCompetencesEssai FArbre{FEssai};
  TListeProxiesServicesInvocables FListe;
  TDateTime FMaintenant = kAujourdhuiEssai;
  uint32_t FP1 = 0;
  uint32_t FP2 = 0;
  uint32_t FLVE = 0;
  uint32_t FClasse = 0;
  uint32_t FProfesseur = 0;
  uint32_t FEleve = 0;
  uint32_t FAutreEleve = 0;
  uint32_t FAnglais = 0;
  uint32_t FEspagnol = 0;
  uint32_t FMaths = 0;
};

}  // namespace calvane::essai
