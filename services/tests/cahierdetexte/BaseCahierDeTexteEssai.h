/*
 * Sets up a working base for the homework-book tests. The constructor creates the services over
 * one shared proxy list, puts two test doubles behind proxies for courses and external files,
 * attaches the list to the base, and then writes the school's rows. Tests act through the service
 * references and check the tables reached with Table, both resting on the base held by FEssai.
 * Helpers chain by row number: the entry returned by Cahier is passed to Contenu, Travail or Visa,
 * and read back by Titres, Libelles or VisasDe. The destructor detaches the list from the base
 * before emptying it.
 */
#pragma once

// A school built in code for the homework-book services: 4A and its part 4A1, a group, two
// teachers, two rooms; a maths course on Monday slots 2-3 weeks 1 to 30 (4A, Dupont, room
// B12), an inspector, a father course on Tuesday with two children (the group with Martin, 4A1 with
// Durand), and the homework-book, quiz-run and progression services in the base's list.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_CategorieCahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ImplServiceMrv_DocumentJoint.h"
#include "services/cahierdetexte/ImplServiceMrv_DossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_ModeleTravailAFaire.h"
#include "services/cahierdetexte/ImplServiceMrv_Progression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgressionElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationProgressionProfesseur.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationTravailAFaireEleve.h"
#include "services/cahierdetexte/ImplServiceMrv_TravailAFaire.h"
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServiceCoursEssai.h"
#include "storage/tests/ServiceFichierExterneEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane::essai {

// The course facade's roll-call week, written on the course row as the course service does.
class TCoursAppelEssai : public TObjetInterfacable, public TServiceCoursNonAttendu {
  CALVANE_CLASSE(TCoursAppelEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCours)

 public:
  // The table is held by reference and belongs to the base, so this object must not be used once
  // the base is gone.
  explicit TCoursAppelEssai(TXiCours& ACours) : FCours(ACours) {}
  // Adds the week to DomaineAppel in all cases and to DomaineAppelSaisieProf only for a teacher's
  // entry: week 5 with false changes the first domain alone. Weeks already present stay, since
  // nothing is removed.
  void ModifierSemaineDansDomaineAppel(uint32_t ANumeroCours, int32_t ASemaine,
                                       bool ASaisieProfesseur) override {
    // The change is made on a copy of the row; without the Modifier call at the end the table
    // would keep the old domains.
    TypeCours cours = FCours.Donnees(ANumeroCours);
    cours.DomaineAppel.AjouterSemaine(ASemaine);
    if (ASaisieProfesseur) cours.DomaineAppelSaisieProf.AjouterSemaine(ASemaine);
    FCours.Modifier(ANumeroCours, cours);
  }

 private:
  TXiCours& FCours;
};

// A domain holding one single week: Semaine(4) contains week 4 and nothing else.
inline TypeDomaine Semaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// The external files: each file made is a row noted by its relative name; no file is written.
class TFichiersExternesEssai : public TServiceFichierExterneNeutre {
 public:
  explicit TFichiersExternesEssai(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {}
  // Notes the name, then creates the row whose number goes back to the caller, so a document can
  // refer to an external file by a real row number. Noms grows by one at each call, in call order;
  // the content argument is unnamed and unused.
  void CreerFichier(const std::string& ANomFichierRelatif, uint32_t AGenre, const std::string&,
                    uint32_t& ANumeroCree) override {
    Noms.push_back(ANomFichierRelatif);
    ANumeroCree = FFichiers.Creer(TypeFichierExterne{0, AGenre, ANomFichierRelatif, 0, ""});
  }
  // The two deletions are noted in separate lists so that a test can tell which one a service
  // chose. Neither touches the table: a row made by CreerFichier is still there after its deletion
  // was asked for.
  void SupprimerFichier(uint32_t ANumero, bool) override { Supprimes.push_back(ANumero); }
  void SupprimerArticle(uint32_t ANumero) override { Articles.push_back(ANumero); }
  std::vector<std::string> Noms;
  std::vector<uint32_t> Supprimes, Articles;

 private:
  TXiFichierExterne& FFichiers;
};

class TBaseCahierDeTexteEssai {
 public:
  TBaseCahierDeTexteEssai() {
    // The service type is deduced from the reference passed in, so a new service needs a member
    // and one call here. All of them receive the same list, image and base, which is what lets
    // them work on the same rows.
    auto creer = [&]<class S>(TRef<S>& AService) {
      AService = TServiceInvocable::CreerService<S>(FListe, *FImage.Ruz, *FEssai.FBase);
    };
    creer(FCahiers);
    creer(FCategories);
    creer(FElements);
    creer(FContenus);
    creer(FTravaux);
    creer(FVisas);
    creer(FEleves);
    creer(FExecutions);
    creer(FRepondants);
    creer(FProgressions);
    creer(FDossiers);
    creer(FLiensDossiers);
    creer(FElementsDossiers);
    creer(FProfesseursProgressions);
    creer(FDocuments);
    creer(FLiensDocuments);
    creer(FModeles);
    // Courses and external files are answered by the small classes above instead of full services.
    // A local proxy carries the implementation and is registered under the interface's IID, the
    // key by which the list finds it.
    const TRef<TProxyServiceLocal> proxyCours = Creer<TProxyServiceLocal>(IServiceCours::IID);
    proxyCours->SetImplementation(Creer<TCoursAppelEssai>(FEssai.Table<TXiCours>()));
    FListe.SetProxy(IServiceCours::IID, proxyCours);
    const TRef<TProxyServiceLocal> proxyFichiers =
        Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    // Kept in a member as well as behind the proxy, so that tests can read the names and deletions
    // it has noted.
    FFichiers = Creer<TFichiersExternesEssai>(FEssai.Table<TXiFichierExterne>());
    proxyFichiers->SetImplementation(FFichiers);
    FListe.SetProxy(IServiceFichierExterne::IID, proxyFichiers);
    // The base is given the address of the list, not a list of its own; the destructor has to undo
    // this.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);

    // The class comes before its part, because the part is created with the class's number.
    F4A = FEssai.NouvelleClasse("4A");
    F4A1 = FEssai.NouvellePartie(F4A, "4A1");
    auto& groupes = FEssai.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "Latin";
    FGroupe = groupes.Creer(groupe);
    FMartin = FEssai.NouvelEleve("MARTIN");
    FDurand = FEssai.NouvelEleve("DURAND");
    // Both pupils are in 4A, but Martin alone is in the group and Durand alone in 4A1, so the two
    // child courses below reach different pupils.
    FEssai.Membre(FMartin, TypeGenreRessource::Classe, F4A);
    FEssai.Membre(FDurand, TypeGenreRessource::Classe, F4A);
    FEssai.Membre(FMartin, Groupe, FGroupe);
    FEssai.Membre(FDurand, PartieDivision, F4A1);
    // Mind the spelling: FDurant is a teacher, FDurand a pupil.
    FDupont = NouveauProfesseurCours(FEssai, "DUPONT");
    FDurant = NouveauProfesseurCours(FEssai, "DURANT");
    auto& inspecteurs = FEssai.Table<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique inspecteur = inspecteurs.NouvelArticle();
    inspecteur.Nom = "BERNARD";
    // Both account fields point to the same account, the one of the test base.
    inspecteur.NumeroAuthentifiant = FEssai.FCompte;
    inspecteur.NumeroAuthentifiantENT = FEssai.FCompte;
    FInspecteur = inspecteurs.Creer(inspecteur);
    FB12 = FEssai.NouvelleSalle("B12");
    FC3 = FEssai.NouvelleSalle("C3");
    FMaths = FEssai.NouvelleMatiere("Maths");

    FCours = FEssai.NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
    FEssai.Lien(FCours, TypeGenreRessource::Classe, F4A);
    FEssai.Lien(FCours, Professeur, FDupont);
    FEssai.Lien(FCours, Salle, FB12);

    // The offset of 10 from the Monday place puts this course on Tuesday. It is created as an
    // ordinary course, then turned into a father by changing its row.
    FPere = FEssai.NouveauCours(kLundiBaseXiMrv + 10, SemainesBaseXiMrv(1, 30), FMaths);
    ModifierCours(FPere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
    // The loop runs over the addresses of the two members, so both children are built alike and
    // their numbers stored directly. FPere must already exist, since each child records it as its
    // father.
    for (uint32_t* fils : {&FFilsGroupe, &FFilsPartie}) {
      *fils = FEssai.NouveauCours(0, SemainesBaseXiMrv(1, 30), FMaths);
      ModifierCours(*fils, [&](TypeCours& ACours) {
        ACours.Parente = CoursFils;
        ACours.NumeroCoursPere = FPere;
      });
    }
    // Class parts, groups and teachers are linked to the children, not to the father: the group
    // goes with Dupont, 4A1 with Durant. Dupont therefore teaches maths on Monday to 4A and on
    // Tuesday to the group, which tests looking for the next lesson rely on.
    FEssai.Lien(FFilsGroupe, Groupe, FGroupe);
    FEssai.Lien(FFilsGroupe, Professeur, FDupont);
    FEssai.Lien(FFilsPartie, PartieDivision, F4A1);
    FEssai.Lien(FFilsPartie, Professeur, FDurant);
  }
  // Members are destroyed in reverse order, so FListe goes before the base. Detaching first keeps
  // the base from holding the address of a list that is emptied and then destroyed.
  ~TBaseCahierDeTexteEssai() {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  template <class X>
  X& Table() {
    return FEssai.Table<X>();
  }
  template <class F>
  void ModifierCours(uint32_t ACours, F&& AChangement) {
    // The callback receives a copy by reference; the table sees the change once the callback has
    // returned. If the callback throws, the row is left as it was.
    TypeCours cours = Table<TXiCours>().Donnees(ACours);
    AChangement(cours);
    Table<TXiCours>().Modifier(ACours, cours);
  }

  // Creates the entry through the service, for one week of the course, and returns its row number.
  uint32_t Cahier(uint32_t ACours, int32_t ASemaine) {
    uint32_t cahier = 0;
    FCahiers->Creer(ACours, Semaine(ASemaine), cahier);
    return cahier;
  }
  // The content gets no category and an empty description. The number of its link to the entry is
  // dropped: a test that needs it calls the service itself.
  uint32_t Contenu(uint32_t ACahier, const std::string& ATitre) {
    uint32_t contenu = 0, lien = 0;
    FContenus->CreerDeCahierDeTexte(ACahier, 0, ATitre, "", contenu, lien);
    return contenu;
  }
  // ASemaine is the week of the due date, not of the entry: the homework falls due on that week's
  // Monday, by default week 2, whatever the entry's week.
  uint32_t Travail(uint32_t ACahier, const std::string& ALibelle, int32_t ASemaine = 2) {
    uint32_t travail = 0, lien = 0;
    FTravaux->CreerDeCahierDeTexte(ACahier, G2_AFaire, ALibelle, LundiBaseXiMrv(ASemaine), travail,
                                   lien);
    return travail;
  }
  // The visa's date is fixed at the Monday of week 3; only its author varies.
  uint32_t Visa(uint32_t ACahier, TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
    uint32_t visa = 0;
    FVisas->Creer(ACahier, AGenre, AIndividu, LundiBaseXiMrv(3), visa);
    return visa;
  }
  // Author kind and author of each visa of the entry, in their order.
  std::vector<std::pair<int, uint32_t>> VisasDe(uint32_t ACahier) {
    std::vector<std::pair<int, uint32_t>> visas;
    auto& table = Table<TXiVisaCahierDeTexte>();
    for (const uint32_t visa : table.VisasDeCahier(ACahier))
      visas.emplace_back(table.Donnees(visa).GenreIndividu, table.Donnees(visa).NumeroIndividu);
    return visas;
  }
  // Goes through the links of the entry, keeping those of the content kind, so the titles come in
  // the order the link table gives. An untitled content shows as an empty string.
  std::vector<std::string> Titres(uint32_t ACahier) {
    std::vector<std::string> titres;
    for (const uint32_t contenu : Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(
             ACahier, tGECDT_ContenuDeCours))
      titres.push_back(Table<TXiContenuDeCours>().Donnees(contenu).Titre);
    return titres;
  }
  // The counterpart of Titres for homework; an entry holding contents alone gives an empty list.
  std::vector<std::string> Libelles(uint32_t ACahier) {
    std::vector<std::string> libelles;
    for (const uint32_t travail : Table<TXiRelationCahierDeTexteElement>().ElementsDeCahierDeTexte(
             ACahier, tGECDT_TravailAFaire))
      libelles.push_back(Table<TXiTravailAFaire>().Donnees(travail).Libelle);
    return libelles;
  }

  // Must stay declared before FImage, whose initialiser reads FEssai.FBase: members are
  // initialised in the order of their declaration.
  TBaseXiMrvEssai FEssai;
  TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCahierDeTexte> FCahiers;
  TRef<TServiceCategorieCahierDeTexte> FCategories;
  TRef<TServiceRelationCahierDeTexteElement> FElements;
  TRef<TServiceContenuDeCours> FContenus;
  TRef<TServiceTravailAFaire> FTravaux;
  TRef<TServiceVisaCahierDeTexte> FVisas;
  TRef<TServiceRelationTravailAFaireEleve> FEleves;
  TRef<TServiceExecutionQCM> FExecutions;
  TRef<TServiceRelationExecutionQCMRepondant> FRepondants;
  TRef<TServiceProgression> FProgressions;
  TRef<TServiceDossierProgression> FDossiers;
  TRef<TServiceRelationDossierProgression> FLiensDossiers;
  TRef<TServiceRelationDossierProgressionElement> FElementsDossiers;
  TRef<TServiceRelationProgressionProfesseur> FProfesseursProgressions;
  TRef<TServiceDocumentJoint> FDocuments;
  TRef<TServiceRelationDocumentJointTAF> FLiensDocuments;
  TRef<TServiceModeleTravailAFaire> FModeles;
  uint32_t F4A = 0, F4A1 = 0, FGroupe = 0, FMartin = 0, FDurand = 0, FDupont = 0, FDurant = 0;
  uint32_t FInspecteur = 0;
  TRef<TFichiersExternesEssai> FFichiers;
  uint32_t FB12 = 0, FC3 = 0, FMaths = 0;
  uint32_t FCours = 0, FPere = 0, FFilsGroupe = 0, FFilsPartie = 0;
};

}  // namespace calvane::essai
