/*
 * Builds a small school in memory, starts the teaching service with the services around it, and
 * gives tests the means to act on it and observe the result. Tests call operations through the
 * proxy FService and read the tables directly. To prove that an operation wrote nothing, they
 * compare two images of the tables taken before and after. Helpers such as Devoir and Appreciation
 * write rows straight to a table, whereas Creer goes through the service and so also triggers what
 * the service does on creation. Construction follows the order of the members: data first, then
 * the image, then the services.
 */
#pragma once

// The teaching-service service and its neighbours over the grading base built in code
// (BaseNotationEssai: trimestrial 3A, semestrial 3B, the co-taught maths service T of 3A, the
// French group service with its shares), with, in addition:
// - classes 4A, 4B, 4C with their level "4e" and a group G4 over the three;
// - a meta-subject for maths and French;
// - pupils of 4A and 4B in G4.

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "services/cahierdetexte/ImplServiceMrv_DossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_Progression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationProgressionProfesseur.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/enseignement/ImplServiceMrv_SousMatiere.h"
#include "services/notation/ImplServiceMrv_Appreciation.h"
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"
#include "services/notation/ImplServiceMrv_CorrespondanceLivretScolaire.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_ECTSEleve.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/notation/ImplServiceMrv_RelationDevoirService.h"
#include "services/notation/ImplServiceMrv_RelationProfMetaMatiere.h"
#include "services/relations/ImplServiceMrv_RelationNiveauMetaMatiere.h"
#include "services/relations/ImplServiceMrv_RelationPeriodeNotationService.h"
#include "services/responsables/ImplServiceMrv_RelationEleveService.h"
#include "services/structure/ImplServiceMrv_Classe.h"
#include "services/structure/ImplServiceMrv_Niveau.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane::essai {

// Every field of a row that prints as text, in order: enough to tell two states apart.
template <class T>
std::string TexteArticle(const T& AArticle) {
  std::string texte;
  // Walks the fields through Boost.Describe, inherited and non-public ones included, so a new
  // described field enters the image with no change here. T must be described, or this does not
  // compile.
  boost::mp11::mp_for_each<boost::describe::describe_members<
      T, boost::describe::mod_any_access | boost::describe::mod_inherited>>([&](auto AMembre) {
    const auto& valeur = AArticle.*AMembre.pointer;
    using V = std::decay_t<decltype(valeur)>;
    // Enums are cast first because std::to_string takes no scoped enum. A bool counts as
    // arithmetic and prints 1 or 0, so fields 12, true and "Maths" give "12|1|Maths|". Any other
    // type prints "?" to keep its place, and a difference in such a field alone does not show.
    if constexpr (std::is_same_v<V, std::string>)
      texte += valeur + "|";
    else if constexpr (std::is_enum_v<V>)
      texte += std::to_string(static_cast<int64_t>(valeur)) + "|";
    else if constexpr (std::is_arithmetic_v<V>)
      texte += std::to_string(valeur) + "|";
    else
      texte += "?|";
  });
  return texte;
}

// The order of the data members matters: each one may use those declared before it, and
// destruction runs the other way. Moving a member can break construction without any error from
// the compiler.
class TServicesEnseignementEssai {
 public:
  TServicesEnseignementEssai() {
    TBaseXiMrv& base = *FEssai.FBase;
    // The services share one list, one image and one base. They are all created before the list is
    // handed to the base, so none can be looked up through it while the list is still incomplete.
    FServices = TServiceInvocable::CreerService<TServiceService>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceSousMatiere>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceDevoir>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceExecutionQCM>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceNoteDEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceMasqueNote>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationDevoirService>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationProfMetaMatiere>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationNiveauMetaMatiere>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationPeriodeNotationService>(FListe, *FImage.Ruz,
                                                                            base);
    TServiceInvocable::CreerService<TServiceAppreciation>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceAppreciationAnnuelle>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEvaluation>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationElevePilierDeCompetence>(FListe, *FImage.Ruz,
                                                                             base);
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoefficientGeneral>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCorrespondanceLivretScolaire>(FListe, *FImage.Ruz,
                                                                          base);
    TServiceInvocable::CreerService<TServiceECTSEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationEleveService>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceProgression>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceRelationProgressionProfesseur>(FListe, *FImage.Ruz,
                                                                           base);
    TServiceInvocable::CreerService<TServiceDossierProgression>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceNiveau>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceClasse>(FListe, *FImage.Ruz, base);
    // The base receives the address of a member of this object, not a copy, which is why the
    // destructor has to take it back.
    TSetupBaseXi::SetServices(base, &FListe);
    // Tests hold the interface from the list and not the service object, so their calls take the
    // proxy's path.
    FService = FListe.GetProxyParInterface<IServiceService>();
  }
  ~TServicesEnseignementEssai() {
    // The base outlives the list, because FEssai is declared first and destroyed last. Its pointer
    // is cleared before the list is emptied, so that it never designates a list that is empty or
    // gone.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  template <class X>
  std::vector<uint32_t> Vivants() {
    std::vector<uint32_t> numeros;
    // The table's list of numbers may include rows that no longer exist, hence the test on each
    // one before its data is read.
    for (const uint32_t numero : Table<X>().ListeNumeros())
      if (Table<X>().ArticleExiste(numero)) numeros.push_back(numero);
    return numeros;
  }
  // Each live row of the table with its fields.
  template <class X>
  std::vector<std::string> Image() {
    std::vector<std::string> lignes;
    // The row number comes first, so a row deleted and created again under another number shows as
    // a change even when its fields are equal. Row 7 with fields 12 and true gives "7:12|1|".
    for (const uint32_t numero : Vivants<X>())
      lignes.push_back(std::to_string(numero) + ":" + TexteArticle(Table<X>().Donnees(numero)));
    return lignes;
  }
  // Every table a teaching service's operations write.
  std::vector<std::vector<std::string>> ImageDesTables() {
    // One entry per table, in a fixed order, so two images compare table by table. A table missing
    // here is not watched: when an operation starts to write another one, add it, or the tests for
    // unchanged data will not see it.
    return {Image<TXiService>(),
            Image<TXiDevoir>(),
            Image<TXiRelationDevoirService>(),
            Image<TXiAppreciation>(),
            Image<TXiAppreciationAnnuelle>(),
            Image<TXiEvaluation>(),
            Image<TXiRelationPeriodeNotationService>(),
            Image<TXiCoefficientGeneral>(),
            Image<TXiSousMatiere>(),
            Image<TXiNiveau>(),
            Image<TXiClasse>(),
            Image<TXiRelationProfMetaMatiere>(),
            Image<TXiRelationNiveauMetaMatiere>(),
            Image<TXiProgression>()};
  }

  // Tests call this again after an operation instead of keeping an earlier reference, so that they
  // read the current row.
  const TypeService& Ligne(uint32_t AService) { return Table<TXiService>().Donnees(AService); }
  // A new service row from the table's initialiser.
  TypeService Modele(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AProfesseur,
                     uint32_t AClasse, uint32_t AGroupe) {
    // Starting from NouvelArticle leaves the fields not set here at the table's own initial
    // values. Callers give either a class or a group and pass 0 for the other: F4A and 0 for a
    // class service, 0 and FG4 for a group service.
    TypeService service = Table<TXiService>().NouvelArticle();
    service.GenreService = AGenre;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = AProfesseur;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    return service;
  }
  // The row is taken by value, so a caller can reuse its model. The result stays 0 unless the
  // service sets a number.
  uint32_t Creer(TypeService AService, const std::vector<uint32_t>& ACoEnseignants = {}) {
    uint32_t cree = 0;
    FService->Creer(AService, ACoEnseignants, cree);
    return cree;
  }
  // An assessment of the service on the date, linked to it in the period (none when 0).
  uint32_t Devoir(uint32_t AService, TDateTime ADate, uint32_t APeriode) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.NumeroService = AService;
    devoir.DateDevoir = ADate;
    // Shifts the creation date by a thousandth for each live assessment, so that several on one
    // date keep distinct creation dates in the order they were made. With two already present, the
    // next gets the date plus 0.002.
    devoir.DateCreation = ADate + static_cast<double>(Vivants<TXiDevoir>().size()) / 1000.0;
    devoir.Bareme = 20 * 256;
    devoir.Coefficient = 256;
    const uint32_t numero = Table<TXiDevoir>().Creer(devoir);
    // With period 0 the assessment still names its service but has no relation row.
    if (APeriode != 0) {
      TypeRelationDevoirService lien;
      lien.NumeroDevoir = numero;
      lien.NumeroService = AService;
      lien.NumeroPeriodeNotationPrincipale = APeriode;
      Table<TXiRelationDevoirService>().Creer(lien);
    }
    return numero;
  }
  uint32_t Appreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                        std::string ATexte) {
    TypeAppreciation appreciation;
    appreciation.NumeroEleve = AEleve;
    appreciation.NumeroClasse = AClasse;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = APeriode;
    // The rank is fixed, so two calls for the same pupil, service and period differ only by their
    // text.
    appreciation.Rang = 1;
    appreciation.Intitule = std::move(ATexte);
    return Table<TXiAppreciation>().Creer(appreciation);
  }
  // Grades of the class are closed for the period.
  void Cloturer(uint32_t AClasse, uint32_t APeriode) {
    auto& liens = Table<TXiRelationPeriodeNotationClasse>();
    // Adds a link between class and period on each call, without looking for an existing one. Both
    // flags are set, so appreciations are closed along with grades.
    TypeRelationPeriodeNotationClasse lien = liens.NouvelArticle();
    lien.NumeroClasse = AClasse;
    lien.NumeroPeriodeNotation = APeriode;
    lien.NoteCloturee = true;
    lien.AppCloturee = true;
    liens.Creer(lien);
  }
  // A booklet correspondence of the pupil on the service, under the French meta-subject.
  uint32_t Correspondance(uint32_t AService, uint32_t AEleve) {
    // The values are positional and must follow the order of the structure's fields; the service
    // and the pupil are both plain numbers, so swapping them would compile.
    return Table<TXiCorrespondanceLivretScolaire>().Creer(
        TypeCorrespondanceLivretScolaire{0, FMetaFrancais, EnsCommun, AService, AEleve});
  }
  uint32_t T1() const { return FEssai.FPredefinies[0]; }

  TBaseNotationEssai FEssai;
  // These numbers must stay above FDonnees. AjouterDonnees fills them while the members are being
  // initialised, and a number declared after it would be reset to 0 by its own initialiser.
  uint32_t FMetaMaths = 0;
  uint32_t FMetaFrancais = 0;
  uint32_t FNiveau4 = 0;
  uint32_t F4A = 0;
  uint32_t F4B = 0;
  uint32_t F4C = 0;
  uint32_t FG4 = 0;
  uint32_t FEleve4A = 0;
  uint32_t FEleve4B = 0;
  // Made before the image of the base, whose rows it then holds.
  bool FDonnees = AjouterDonnees();
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  // Declared after the base and the image, which the services in it refer to, so it is destroyed
  // before them.
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceService> FServices;
  TRef<IServiceService> FService;

  // Returns a value only so that it can serve as a member initialiser, which is how it runs
  // between the base and the image.
  bool AjouterDonnees() {
    TypeMetaMatiere meta;
    meta.Libelle = "Mathématiques";
    FMetaMaths = Table<TXiMetaMatiere>().Creer(meta);
    // The same structure is used again with another label; each Creer makes its own row and
    // returns its own number.
    meta.Libelle = "Français";
    FMetaFrancais = Table<TXiMetaMatiere>().Creer(meta);
    DonnerMeta(FEssai.FMaths, FMetaMaths);
    DonnerMeta(FEssai.FFrancais, FMetaFrancais);

    // The inner assignment stores 4A before Niveau receives it, and Niveau returns the level. 4B
    // and 4C then get that number by hand, so the three classes share one level row instead of
    // having three levels of the same name.
    FNiveau4 = FEssai.Niveau(F4A = FEssai.NouvelleClasse("4A"), "4e");
    F4B = FEssai.NouvelleClasse("4B");
    F4C = FEssai.NouvelleClasse("4C");
    for (const uint32_t classe : {F4B, F4C}) {
      TypeClasse ligne = Table<TXiClasse>().Donnees(classe);
      ligne.NumeroNiveau = FNiveau4;
      Table<TXiClasse>().Modifier(classe, ligne);
    }
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomCALVANE = groupe.NomZAV = "G4";
    FG4 = Table<TXiGroupe>().Creer(groupe);
    // The group is made of whole classes. A service on it therefore has one part per class, which
    // is the count of three that tests rely on.
    for (const uint32_t classe : {F4A, F4B, F4C})
      FEssai.Composante(FG4, TypeGenreRessource::Classe, classe);
    FEleve4A = FEssai.NouvelEleve("ROUX");
    FEleve4B = FEssai.NouvelEleve("BLANC");
    FEssai.Membre(FEleve4A, TypeGenreRessource::Classe, F4A);
    FEssai.Membre(FEleve4B, TypeGenreRessource::Classe, F4B);
    // Pupils join the group as well as their class; belonging to a component class does not enrol
    // them here. 4C receives no pupil.
    FEssai.Membre(FEleve4A, TypeGenreRessource::Groupe, FG4);
    FEssai.Membre(FEleve4B, TypeGenreRessource::Groupe, FG4);
    return true;
  }

 private:
  void DonnerMeta(uint32_t AMatiere, uint32_t AMeta) {
    // Works on a copy of the row and writes it back, so the subject's other fields keep their
    // values.
    TypeMatiere matiere = Table<TXiMatiere>().Donnees(AMatiere);
    matiere.NumeroMetaMatiere = AMeta;
    Table<TXiMatiere>().Modifier(AMatiere, matiere);
  }
};

}  // namespace calvane::essai
