/*
 * Converts teachers between storage and memory, for the current record and four older ones, and
 * makes sure that the two fixed teachers exist. One template reads all five forms and tests at
 * compile time which fields each one has. What older records kept in the teacher itself, a
 * discipline and an establishment, is handed to actions that create relation rows once the teacher
 * has a number. InstancierTableStockee picks the reader by version and declares the manager of the
 * fixed teachers.
 */
#include "storage/tables/professeurs/RuzTableMrv_Professeur.h"

#include <algorithm>
#include <iterator>

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ChainageErreurs.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The %s receives the teacher's row number, put in by Executer when the relation cannot be
// created.
constexpr TChaineRessource kSErreurEtablissementVSProfesseur{
    "RuzTableMrv_Professeur_SErreurEtablissementVS", 76000,
    "Erreur à la récupération de l'établissement VS du professeur No %s"};
constexpr TChaineRessource kSErreurDisciplineProfesseur{
    "RuzTableMrv_Professeur_SErreurDiscipline", 76001,
    "Erreur à la récupération de la discipline du professeur No %s"};

// Gives null both for an absent table and for one of another type. Callers choose what that means:
// the relation methods give up quietly, while CreerVille throws.
template <class X>
X* TableDeBaseProfesseur(TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

// Changes A to Z only and does not depend on the locale. Other bytes pass through, so the bytes of
// É and é stay different.
char MinusculeAscii(char ACaractere) {
  return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                : ACaractere;
}

}  // namespace

// The label under which a teacher not yet assigned was stored, by country of distribution.
// OrigineProfesseurDepuisNom compares names with it, so the texts must stay exactly as they were
// written in existing bases.
std::string_view LibelleProfNonDesignePourPays(uint8_t APays) {
  // The top bit is masked off before the choice: 129 gives 1 and so the Italian label. Numbers
  // without a case of their own get the French label.
  switch (APays & 0x7F) {
    case 1:  // Italy
      return "- Non ancora assegnato -";
    case 4:  // the Netherlands
      return "- Nog niet aangeduid -";
    case 5:  // Germany
      return "- Noch nicht bezeichnet -";
    case 6:  // England
      return "- Not yet assigned -";
    default:
      return "- Non encore désigné -";
  }
}

// Works out the origin of a teacher whose record does not hold it. For country 6, "  - NOT YET
// ASSIGNED - " is trimmed to 20 characters, matches the label without regard to case and gives
// OCPr_Pre_NonDesigne. The same name for country 5 meets a label of 25 characters and counts as
// OCPr_Utilisateur.
TypeOrigineCreationProfesseur OrigineProfesseurDepuisNom(std::string_view ANom, uint8_t APays) {
  // The cast matters where char is signed: the bytes of accented letters would be negative, count
  // as blank and be trimmed off.
  const auto blanc = [](char ACaractere) { return static_cast<unsigned char>(ACaractere) <= 32; };
  while (!ANom.empty() && blanc(ANom.front())) ANom.remove_prefix(1);
  while (!ANom.empty() && blanc(ANom.back())) ANom.remove_suffix(1);
  // A name made only of blanks counts as empty too, since the trimming comes first.
  if (ANom.empty()) return OCPr_Vide;
  const std::string_view libelle = LibelleProfNonDesignePourPays(APays);
  // Equal lengths are required before the loop, which indexes both texts with the same i.
  if (ANom.size() != libelle.size()) return OCPr_Utilisateur;
  for (size_t i = 0; i < ANom.size(); ++i)
    if (MinusculeAscii(ANom[i]) != MinusculeAscii(libelle[i])) return OCPr_Utilisateur;
  return OCPr_Pre_NonDesigne;
}

void TServicesProfesseursLocaux::AjouterDiscipline(uint32_t ANumeroProfesseur,
                                                   uint32_t ANumeroDiscipline,
                                                   const TypeDuree& AApportHoraire) {
  // Recorded before the work, so the journal also shows a request that then fails. CreerVille
  // records afterwards because its line contains the number created.
  FJournal.push_back("AjouterDiscipline " + std::to_string(ANumeroProfesseur) + " " +
                     std::to_string(ANumeroDiscipline) + " " +
                     std::to_string(AApportHoraire.FValeur));
  // The service, when the base has one, does the whole job; the number it returns is not needed
  // here.
  if (const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&FBase.BaseXi())) {
    uint32_t numero = 0;
    service->AjouterDiscipline(ANumeroProfesseur, ANumeroDiscipline, AApportHoraire, numero);
    return;
  }
  auto* relations = TableDeBaseProfesseur<TXiRelationProfesseurDiscipline>(FBase);
  // Without the relation table there is nowhere to keep the discipline, and the request ends
  // without an error.
  if (!relations) return;
  TypeRelationProfesseurDiscipline relation = relations->NouvelArticle();
  relation.NumeroProfesseur = ANumeroProfesseur;
  relation.NumeroDiscipline = ANumeroDiscipline;
  relation.ApportHoraire = AApportHoraire;
  // Creer answers zero when no row was made. Throwing lets the post-read action report the teacher
  // concerned.
  if (relations->Creer(relation) == 0) throw EExceptionArticleInexistant(nullptr, 0);
}

// Follows the same path as AjouterDiscipline: record, then the service if there is one, otherwise
// the table, with an exception when the table makes no row.
void TServicesProfesseursLocaux::CreerRelationProfesseurEtablissementVS(
    uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement) {
  FJournal.push_back("CreerRelationProfesseurEtablissementVS " + std::to_string(ANumeroProfesseur) +
                     " " + std::to_string(ANumeroEtablissement));
  if (const TRef<IServiceRelationProfesseurEtablissementVS> service =
          ServiceDeBase<IServiceRelationProfesseurEtablissementVS>(&FBase.BaseXi())) {
    uint32_t numero = 0;
    service->Creer(ANumeroProfesseur, ANumeroEtablissement, numero);
    return;
  }
  auto* relations = TableDeBaseProfesseur<TXiRelationProfesseurEtablissementVS>(FBase);
  if (!relations) return;
  TypeRelationProfesseurEtablissementVS relation = relations->NouvelArticle();
  relation.NumeroProfesseur = ANumeroProfesseur;
  relation.NumeroEtablissement = ANumeroEtablissement;
  if (relations->Creer(relation) == 0) throw EExceptionArticleInexistant(nullptr, 0);
}

uint32_t TServicesProfesseursLocaux::CreerVille(const std::string& ALibelle,
                                                uint32_t ANumeroDepartement) {
  // The table is required even when a service does the creation, because it is used to check the
  // number that comes back.
  auto* villes = TableDeBaseProfesseur<TXiVille>(FBase);
  if (!villes) throw EExceptionArticleInexistant(nullptr, 0);
  uint32_t numero = 0;
  if (const TRef<IServiceVille> service = ServiceDeBase<IServiceVille>(&FBase.BaseXi())) {
    service->Creer(ALibelle, ANumeroDepartement, numero);
    // A number that names no row would leave the teacher a dangling town.
    if (!villes->ArticleExiste(numero)) throw EExceptionArticleInexistant(nullptr, numero);
  } else {
    // Without a service the row is built here, from the table's own new row, with just the label
    // and the department filled in.
    TypeVille ville = villes->NouvelArticle();
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    numero = villes->Creer(ville);
  }
  FJournal.push_back("CreerVille " + ALibelle + " " + std::to_string(numero));
  return numero;
}

// Clears the identifier, so that one left by an earlier teacher cannot be applied to the next.
void TActionPLAConversionEtablissementVS::Init() {
  TActionPostLectureArticle::Init();
  FIdentEtablissementVS = 0;
}

// Called by RuzVersArticle, which does not know the teacher's row number. The identifier waits
// here until Executer is given that number.
void TActionPLAConversionEtablissementVS::SetInfos(uint32_t AIdentEtablissementVS) {
  FIdentEtablissementVS = AIdentEtablissementVS;
  Activer();
}

void TActionPLAConversionEtablissementVS::Executer(uint32_t ANumeroArticle,
                                                   TRef<IErreur>& AErreur) {
  try {
    // An identifier that cannot be resolved is not reported: its error goes to this local
    // reference and is dropped, and the zero result means that no relation is made.
    TRef<IErreur> ignoree;
    const uint32_t etablissement =
        FTable.IdentVersNumero(FTable.RuzBaseMrv().TableDeClasse<TXiEtablissement>(),
                               FIdentEtablissementVS, false, ignoree);
    if (etablissement != 0)
      FServices.CreerRelationProfesseurEtablissementVS(ANumeroArticle, etablissement);
  } catch (const std::exception&) {
    // The failure becomes an entry in AErreur and the exception stops here, so a lost link does
    // not prevent the teacher from being read.
    AjouterErreurFormat(nullptr, AErreur, ChaineRessource(kSErreurEtablissementVSProfesseur),
                        {std::to_string(ANumeroArticle)});
  }
}

// Resets both values, since Executer uses the discipline and the hours together.
void TActionPLACreationRelationProfesseurDiscipline::Init() {
  TActionPostLectureArticle::Init();
  FIdentDiscipline = 0;
  FApportParDefaut = TypeDuree();
}

// AApportParDefaut is the teacher's QuotiteService: the older records had one discipline, which
// therefore receives the whole of those hours.
void TActionPLACreationRelationProfesseurDiscipline::SetInfos(uint32_t AIdentDiscipline,
                                                              const TypeDuree& AApportParDefaut) {
  FIdentDiscipline = AIdentDiscipline;
  FApportParDefaut = AApportParDefaut;
  Activer();
}

// Same course as the establishment action: resolve the identifier, create the relation if it names
// a row, and turn an exception into an entry in AErreur.
void TActionPLACreationRelationProfesseurDiscipline::Executer(uint32_t ANumeroArticle,
                                                              TRef<IErreur>& AErreur) {
  try {
    TRef<IErreur> ignoree;
    const uint32_t discipline = FTable.IdentVersNumero(
        FTable.RuzBaseMrv().TableDeClasse<TXiDiscipline>(), FIdentDiscipline, false, ignoree);
    if (discipline != 0) FServices.AjouterDiscipline(ANumeroArticle, discipline, FApportParDefaut);
  } catch (const std::exception&) {
    AjouterErreurFormat(nullptr, AErreur, ChaineRessource(kSErreurDisciplineProfesseur),
                        {std::to_string(ANumeroArticle)});
  }
}

// Looks up every referenced table once, when the reader is built, so converting a teacher repeats
// none of these searches. The pointers are not refreshed: a table added to the base afterwards is
// not seen through this object.
TTablesReferenceesProfesseur::TTablesReferenceesProfesseur(const TRuzBaseMrv& ABase)
    : Civilites(ABase.TableDeClasse<TXiCivilite>()),
      Statuts(ABase.TableDeClasse<TXiStatut>()),
      Salles(ABase.TableDeClasse<TXiSalle>()),
      Villes(ABase.TableDeClasse<TXiVille>()),
      Inspecteurs(ABase.TableDeClasse<TXiInspecteurPedagogique>()),
      Matieres(ABase.TableDeClasse<TXiMatiere>()),
      Autorisations(ABase.TableDeClasse<TXiAutorisationProfesseur>()),
      Contraintes(ABase.TableDeClasse<TXiContraintesProfesseur>()),
      Coordonnees(ABase.TableDeClasse<TXiCoordonnees>()),
      LiveEdu(ABase.TableDeClasse<TXiLiveEdu>()),
      Authentifiants(ABase.TableDeClasse<TXiAuthentifiant>()),
      Grades(ABase.TableDeClasse<TXiGrade>()),
      ModalitesAffectation(ABase.TableDeClasse<TXiModaliteAffectation>()),
      ModalitesService(ABase.TableDeClasse<TXiModaliteService>()),
      FonctionsProf(ABase.TableDeClasse<TXiFonctionProf>()),
      NaturesSupport(ABase.TableDeClasse<TXiNatureSupport>()),
      Disciplines(ABase.TableDeClasse<TXiDiscipline>()),
      FichiersExternes(ABase.TableDeClasse<TXiFichierExterne>()),
      Etablissements(ABase.TableDeClasse<TXiEtablissement>()) {}

// Shared by the five record types. The tables and the local services are both taken from the same
// base as the reader itself.
template <class TRuz>
TRuzProfesseurAncien_Base<TRuz>::TRuzProfesseurAncien_Base(TRuzBaseMrv& ABase,
                                                           const std::string& ANom,
                                                           const TypeVersion& APremiereVersion,
                                                           TXiProfesseur* AXi)
    : TBase(ABase, ANom, APremiereVersion, AXi), FReferences(ABase), FServices(ABase) {}

// Fills the row from any of the five stored forms. A field that some forms lack is tested with a
// requires expression, and the branch that does not apply is discarded at compile time, so a form
// never has to declare fields it did not store. A renamed field makes its test false without a
// compile error, so the tests must follow any renaming.
template <class TRuz>
void TRuzProfesseurAncien_Base<TRuz>::RuzVersArticle(const TRuz& ARuz, TypeProfesseur& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  const TTablesReferenceesProfesseur& t = FReferences;
  // Shortens the many link lookups; a link is optional unless true is passed. The explicit this is
  // needed because the method comes from a base class that depends on TRuz.
  const auto numero = [&](TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire = false) {
    return this->IdentVersNumero(ATable, AIdent, AObligatoire, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  if constexpr (requires { ARuz.OrigineCreation; })
    AArticle.OrigineCreation = ARuz.OrigineCreation;
  else
    AArticle.OrigineCreation = OrigineProfesseurDepuisNom(ARuz.Nom, PaysDistribution());
  AArticle.Nom = ARuz.Nom;
  AArticle.Prenom = ARuz.Prenom;
  AArticle.AbreviationNom = ARuz.AbreviationNom;
  AArticle.Infos = ARuz.Infos;
  // Stored unsigned and signed in the row; ArticleVersRuz makes the opposite cast.
  AArticle.NombreDOccurences = static_cast<int32_t>(ARuz.NombreDOccurences);
  AArticle.NumeroCivilite = numero(t.Civilites, ARuz.IdentCivilite);
  AArticle.NumeroIndividu = ARuz.NumeroIndividu;
  AArticle.QuotiteAnnuelle = ARuz.QuotiteAnnuelle;
  AArticle.QuotiteService = ARuz.QuotiteService;
  AArticle.QuotiteServiceRendu = ARuz.QuotiteServiceRendu;
  AArticle.MaxHeuresServices = ARuz.MaxHeuresServices;
  // The links passed with true here are passed with true in ArticleVersRuz as well; keep both
  // lists in step.
  AArticle.NumeroStatut = numero(t.Statuts, ARuz.IdentStatut, true);
  if constexpr (requires { ARuz.IdentSallePreferentielle; })
    AArticle.NumeroSallePreferentielle = numero(t.Salles, ARuz.IdentSallePreferentielle);
  // Not a stored value: ArticleVersRuz does not write it, and a teacher just read starts as not
  // extracted.
  AArticle.EstExtrait = false;
  AArticle.RemplacantPotentiel = ARuz.RemplacantPotentiel;
  AArticle.NombreHeuresP1 = ARuz.NombreHeuresP1;
  AArticle.DateNaissance = ARuz.DateNaissance;
  // Forms without a town identifier hold the place of birth as text, which is matched to a town by
  // its label or made into a new one.
  if constexpr (requires { ARuz.IdentVilleNaissance; }) {
    AArticle.NumeroVilleNaissance = numero(t.Villes, ARuz.IdentVilleNaissance);
  } else {
    // Zero is set first, so an empty text, a missing table or a failed creation all leave the
    // teacher without a town.
    AArticle.NumeroVilleNaissance = 0;
    auto* villes = dynamic_cast<TXiVille*>(t.Villes);
    if (!ARuz.LieuNaissance.empty() && villes) {
      try {
        // Searching before creating lets teachers with the same place of birth share one town
        // instead of each adding its own.
        uint32_t ville = villes->ChercherParLibelle(ARuz.LieuNaissance, false);
        if (ville == 0) {
          auto* departements = TableDeBaseProfesseur<TXiDepartement>(this->RuzBaseMrv());
          // Without a department table the new town gets department 0.
          const uint32_t departement = departements ? departements->DepartementDeCode("") : 0;
          ville = FServices.CreerVille(ARuz.LieuNaissance, departement);
        }
        AArticle.NumeroVilleNaissance = ville;
      } catch (const std::exception&) {
        // A town that cannot be made leaves the teacher without town of birth.
      }
    }
  }
  AArticle.Diplome = ARuz.Diplome;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.NumeroInsee = ARuz.NumeroInsee;
  AArticle.DateEntreeEchelon = ARuz.DateEntreeEchelon;
  AArticle.NoteInspection = ARuz.NoteInspection;
  AArticle.NumeroInspecteur = numero(t.Inspecteurs, ARuz.IdentInspecteur);
  auto* matieres = dynamic_cast<TXiMatiere*>(t.Matieres);
  // Calls the full form of the lookup to pass the number of the empty subject as well, or 0 when
  // the subjects' table is not of the expected type.
  AArticle.NumeroMatierePref =
      this->IdentVersNumero(t.Matieres, ARuz.IdentMatierePref, true, AErreur, true,
                            matieres ? matieres->MatiereVide() : 0);
  AArticle.NumeroAutorisation = numero(t.Autorisations, ARuz.IdentAutorisation, true);
  AArticle.NumeroContraintes = numero(t.Contraintes, ARuz.IdentContraintes, true);
  AArticle.NumeroCoordonnees = numero(t.Coordonnees, ARuz.IdentCoordonnees);
  if constexpr (requires { ARuz.IdentLiveEdu; })
    AArticle.NumeroLiveEdu = numero(t.LiveEdu, ARuz.IdentLiveEdu);
  AArticle.NumeroAuthentifiant = numero(t.Authentifiants, ARuz.IdentAuthentifiant, true);
  AArticle.NumeroAuthentifiantENT = numero(t.Authentifiants, ARuz.IdentAuthentifiantENT, true);
  AArticle.NumeroAuthentifiantDalvarin =
      numero(t.Authentifiants, ARuz.IdentAuthentifiantDalvarin, true);
  AArticle.NumeroAuthentifiantCAS = numero(t.Authentifiants, ARuz.IdentAuthentifiantCAS);
  // One test covers two fields: a form that has the IManuel account must also have the import
  // account, or this block does not compile.
  if constexpr (requires { ARuz.IdentAuthentifiantIManuel; }) {
    AArticle.NumeroAuthentifiantIManuel = numero(t.Authentifiants, ARuz.IdentAuthentifiantIManuel);
    AArticle.NumeroAuthentifiantImportENT =
        numero(t.Authentifiants, ARuz.IdentAuthentifiantImportENT);
  }
  AArticle.NomJeuneFille = ARuz.NomJeuneFille;
  AArticle.NumeroGrade = numero(t.Grades, ARuz.IdentGrade);
  AArticle.EchelonGrade = ARuz.EchelonGrade;
  AArticle.NumeroModaliteAffectation =
      numero(t.ModalitesAffectation, ARuz.IdentModaliteAffectation);
  AArticle.NumeroModaliteService = numero(t.ModalitesService, ARuz.IdentModaliteService);
  AArticle.NumeroFonctionProf = numero(t.FonctionsProf, ARuz.IdentFonctionProf);
  AArticle.NumeroNatureSupport = numero(t.NaturesSupport, ARuz.IdentNatureSupport);
  AArticle.NumeroDisciplineRecrut = numero(t.Disciplines, ARuz.IdentDisciplineRecrut);
  AArticle.Support = ARuz.Support;
  AArticle.DateGrade = ARuz.DateGrade;
  AArticle.DateAffectation = ARuz.DateAffectation;
  AArticle.DateInspection = ARuz.DateInspection;
  AArticle.NumeroGeneration = ARuz.NumeroGeneration;
  AArticle.NUMEN = ARuz.NUMEN;
  AArticle.ParametresInternet = ARuz.ParametresInternet;
  AArticle.ConsultationCDTAutorisee = ARuz.ConsultationCDTAutorisee;
  AArticle.CodeProfesseur = ARuz.CodeProfesseur;
  AArticle.DateDerniereTentativeAuthentification = ARuz.DateDerniereTentativeAuthentification;
  // Copied element by element because the two sides need not have the same array type. The stored
  // size sets the bounds, so the row's array must be at least as long.
  for (size_t i = 0; i < ARuz.TentativeConnexionCompteAvecEchec.size(); ++i)
    AArticle.TentativeConnexionCompteAvecEchec[i] = ARuz.TentativeConnexionCompteAvecEchec[i];
  AArticle.DestinataireInfosGenerales = ARuz.DestinataireInfosGenerales;
  AArticle.DestinataireInfosParent = ARuz.DestinataireInfosParent;
  if constexpr (requires { ARuz.IdentFichierExternePhoto; })
    AArticle.NumeroFichierExternePhoto = numero(t.FichiersExternes, ARuz.IdentFichierExternePhoto);
  if constexpr (requires { ARuz.IDNathan; }) AArticle.IDNathan = ARuz.IDNathan;
  // The older forms hold what the relation tables now keep.
  if constexpr (!std::is_same_v<TRuz, TypeRuzProfesseur>) {
    // The actions only receive values here and do their work later. The pointers are set by
    // AjouterLecteurProfesseurAncien, and a reader without a given action skips it.
    if (ActionDiscipline) ActionDiscipline->SetInfos(ARuz.IdentDiscipline, ARuz.QuotiteService);
    if constexpr (requires { ARuz.IdentEtablissementVS; })
      if (ActionEtablissementVS) ActionEtablissementVS->SetInfos(ARuz.IdentEtablissementVS);
  }
}

// The template's members are defined in this file, so each record type needs its instantiation
// here to be usable elsewhere. A further older form needs a line of its own.
template class TRuzProfesseurAncien_Base<TypeRuzProfesseur>;
template class TRuzProfesseurAncien_Base<TypeRuzProfesseurAvant21>;
template class TRuzProfesseurAncien_Base<TypeRuzProfesseurAvant22>;
template class TRuzProfesseurAncien_Base<TypeRuzProfesseurAvant23>;
template class TRuzProfesseurAncien_Base<TypeRuzProfesseurAvant2400>;

// Written for the current record alone, so it needs no test for absent fields. It must set the
// fields that RuzVersArticle reads, or they would be lost at the next save.
void TRuzProfesseur::ArticleVersRuz(const TypeProfesseur& AArticle, TypeRuzProfesseur& ARuz,
                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TTablesReferenceesProfesseur& t = FReferences;
  // Opposite of the numero helper used in reading: takes a row number and gives the identifier to
  // store, with the same optional default.
  const auto ident = [&](TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire = false) {
    return NumeroVersIdent(ATable, ANumero, AObligatoire, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.OrigineCreation = AArticle.OrigineCreation;
  ARuz.Nom = AArticle.Nom;
  ARuz.Prenom = AArticle.Prenom;
  ARuz.AbreviationNom = AArticle.AbreviationNom;
  ARuz.Infos = AArticle.Infos;
  ARuz.NombreDOccurences = static_cast<uint32_t>(AArticle.NombreDOccurences);
  ARuz.IdentCivilite = ident(t.Civilites, AArticle.NumeroCivilite);
  // Disciplines are held by the teacher-discipline relations.
  ARuz.IdentDiscipline = 0;
  ARuz.NumeroIndividu = AArticle.NumeroIndividu;
  ARuz.QuotiteAnnuelle = AArticle.QuotiteAnnuelle;
  ARuz.QuotiteService = AArticle.QuotiteService;
  ARuz.QuotiteServiceRendu = AArticle.QuotiteServiceRendu;
  ARuz.MaxHeuresServices = AArticle.MaxHeuresServices;
  ARuz.IdentStatut = ident(t.Statuts, AArticle.NumeroStatut, true);
  ARuz.IdentSallePreferentielle = ident(t.Salles, AArticle.NumeroSallePreferentielle);
  ARuz.RemplacantPotentiel = AArticle.RemplacantPotentiel;
  ARuz.NombreHeuresP1 = AArticle.NombreHeuresP1;
  ARuz.DateNaissance = AArticle.DateNaissance;
  // The town is written as a reference only; the text used by the older forms has no counterpart
  // in this record.
  ARuz.IdentVilleNaissance = ident(t.Villes, AArticle.NumeroVilleNaissance);
  ARuz.Diplome = AArticle.Diplome;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.NumeroInsee = AArticle.NumeroInsee;
  ARuz.DateEntreeEchelon = AArticle.DateEntreeEchelon;
  ARuz.NoteInspection = AArticle.NoteInspection;
  ARuz.IdentInspecteur = ident(t.Inspecteurs, AArticle.NumeroInspecteur);
  ARuz.IdentMatierePref = ident(t.Matieres, AArticle.NumeroMatierePref, true);
  ARuz.IdentAutorisation = ident(t.Autorisations, AArticle.NumeroAutorisation, true);
  ARuz.IdentContraintes = ident(t.Contraintes, AArticle.NumeroContraintes, true);
  ARuz.IdentCoordonnees = ident(t.Coordonnees, AArticle.NumeroCoordonnees);
  ARuz.IdentLiveEdu = ident(t.LiveEdu, AArticle.NumeroLiveEdu);
  ARuz.IdentAuthentifiant = ident(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
  ARuz.IdentAuthentifiantENT = ident(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
  ARuz.IdentAuthentifiantDalvarin =
      ident(t.Authentifiants, AArticle.NumeroAuthentifiantDalvarin, true);
  ARuz.IdentAuthentifiantCAS = ident(t.Authentifiants, AArticle.NumeroAuthentifiantCAS);
  ARuz.IdentAuthentifiantIManuel = ident(t.Authentifiants, AArticle.NumeroAuthentifiantIManuel);
  ARuz.IdentAuthentifiantImportENT = ident(t.Authentifiants, AArticle.NumeroAuthentifiantImportENT);
  ARuz.NomJeuneFille = AArticle.NomJeuneFille;
  ARuz.IdentGrade = ident(t.Grades, AArticle.NumeroGrade);
  ARuz.EchelonGrade = AArticle.EchelonGrade;
  ARuz.IdentModaliteAffectation = ident(t.ModalitesAffectation, AArticle.NumeroModaliteAffectation);
  ARuz.IdentModaliteService = ident(t.ModalitesService, AArticle.NumeroModaliteService);
  ARuz.IdentFonctionProf = ident(t.FonctionsProf, AArticle.NumeroFonctionProf);
  ARuz.IdentNatureSupport = ident(t.NaturesSupport, AArticle.NumeroNatureSupport);
  ARuz.IdentDisciplineRecrut = ident(t.Disciplines, AArticle.NumeroDisciplineRecrut);
  ARuz.Support = AArticle.Support;
  ARuz.DateGrade = AArticle.DateGrade;
  ARuz.DateAffectation = AArticle.DateAffectation;
  ARuz.DateInspection = AArticle.DateInspection;
  ARuz.NumeroGeneration = AArticle.NumeroGeneration;
  ARuz.NUMEN = AArticle.NUMEN;
  ARuz.ParametresInternet = AArticle.ParametresInternet;
  ARuz.ConsultationCDTAutorisee = AArticle.ConsultationCDTAutorisee;
  ARuz.CodeProfesseur = AArticle.CodeProfesseur;
  ARuz.DateDerniereTentativeAuthentification = AArticle.DateDerniereTentativeAuthentification;
  // Bounded by the stored array, as in the reading.
  for (size_t i = 0; i < ARuz.TentativeConnexionCompteAvecEchec.size(); ++i)
    ARuz.TentativeConnexionCompteAvecEchec[i] = AArticle.TentativeConnexionCompteAvecEchec[i];
  ARuz.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
  ARuz.DestinataireInfosParent = AArticle.DestinataireInfosParent;
  ARuz.IdentFichierExternePhoto = ident(t.FichiersExternes, AArticle.NumeroFichierExternePhoto);
  ARuz.IDNathan = AArticle.IDNathan;
}

// Returns the number of a fixed teacher, found by origin, else by name, else created, and 0 when
// none of these succeeds. If the name is found at row 7 and creation is allowed, row 7 receives
// the origin and the journal gets "Modifier 7". With ACreationInterdite a row found by name is
// returned but not changed.
uint32_t TGestionnaireArticlesInitiauxProfesseur::Assurer(TypeOrigineCreationProfesseur AOrigine,
                                                          const std::string& ANom,
                                                          int32_t ANombreDOccurences,
                                                          bool ACopieMotDePasse,
                                                          bool ACreationInterdite) {
  uint32_t numero = 0;
  try {
    // The origin is the sure mark of a fixed teacher. A row that already has it is returned at
    // once, unchanged and without a journal line.
    numero = FTable.ProfesseurDOrigine(AOrigine);
    if (numero != 0) return numero;
    // Only an empty first name matches, so a teacher with the same name and a first name is not
    // taken for the fixed one. A match is reused, which avoids a duplicate.
    numero = FTable.ProfesseurDeNomPrenom(ANom, "");
    if (numero == 0 && !ACreationInterdite) {
      try {
        TypeProfesseur professeur = FTable.NouvelArticle();
        professeur.Nom = ANom;
        professeur.Prenom.clear();
        professeur.NombreDOccurences = ANombreDOccurences;
        // With a service, the creation goes through it; without one, the steps it would be asked
        // for are done here on the tables. Both ways write the same journal line.
        if (const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&FBase)) {
          CreerParServiceProfesseur(*service, professeur, numero);
          FJournal.push_back("CreerAvecInfosCompletAvecAuthEtContraintesDef " +
                             std::to_string(numero));
          // A number that names no row would make a fixed teacher of nothing.
          if (!FTable.ArticleExiste(numero)) throw EExceptionArticleInexistant(nullptr, numero);
          if (ACopieMotDePasse) CopierMotDePasseSuperUtilisateur(*service, numero);
        } else {
          // Identifier, limits and accounts must be in the row before it is created, since this
          // path makes no second pass to add them.
          professeur.Ident = FTable.NouvelIdent();
          CompleterNouveauProfesseur(professeur);
          // The qualified call goes straight to TCustomXi's version and skips virtual dispatch.
          numero = FTable.TCustomXi::Creer(&professeur);
          FJournal.push_back("CreerAvecInfosCompletAvecAuthEtContraintesDef " +
                             std::to_string(numero));
        }
      } catch (const std::exception&) {
        // Back to zero, so the marking below is skipped: numero may already hold a number that was
        // refused.
        numero = 0;
      }
    }
    if (numero != 0 && !ACreationInterdite) {
      // The row is read again instead of reusing the one built above, which is out of scope and,
      // after a creation by the service, would lack what the service filled in.
      TypeProfesseur professeur = FTable.Donnees(numero);
      professeur.OrigineCreation = AOrigine;
      // The table's own change: the fixed rows refuse the services' changes.
      FTable.TCustomXi::Modifier(numero, &professeur);
      FJournal.push_back("Modifier " + std::to_string(numero));
    }
  } catch (const std::exception&) {
    // A failure in the searches or in the marking also ends as zero, so callers have one value to
    // test and no exception derived from std::exception to handle.
    numero = 0;
  }
  return numero;
}

// Spreads a teacher over the service's long list of arguments. They are matched by position and
// many neighbours are numbers, so two swapped ones could compile unnoticed. The origin is not
// among them; Assurer sets it afterwards.
void TGestionnaireArticlesInitiauxProfesseur::CreerParServiceProfesseur(
    IServiceProfesseur& AService, const TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) {
  const TypeProfesseur& p = AProfesseur;
  // The service takes its own array type, so the attempts are copied into it; it must be at least
  // as long as the teacher's array.
  TypeTableauTentativeConnexionCompteProfesseur tentatives{};
  std::copy(std::begin(p.TentativeConnexionCompteAvecEchec),
            std::end(p.TentativeConnexionCompteAvecEchec), tentatives.begin());
  AService.CreerAvecInfosCompletAvecAuthEtContraintesDef(
      p.Nom, p.Prenom, p.AbreviationNom, p.Infos, p.NombreDOccurences, p.NumeroCivilite,
      p.NumeroIndividu, p.NumeroStatut, p.QuotiteAnnuelle, p.QuotiteService, p.QuotiteServiceRendu,
      p.MaxHeuresServices, p.RemplacantPotentiel, p.NombreHeuresP1, p.DateNaissance,
      p.NumeroVilleNaissance, p.Diplome, p.Commentaire, p.NumeroInsee, p.DateEntreeEchelon,
      p.NoteInspection, p.NumeroInspecteur, p.NumeroMatierePref, p.NumeroAutorisation,
      p.NumeroCoordonnees, p.NomJeuneFille, p.NumeroGrade, p.EchelonGrade,
      p.NumeroModaliteAffectation, p.NumeroModaliteService, p.NumeroFonctionProf,
      p.NumeroNatureSupport, p.NumeroDisciplineRecrut, p.Support, p.DateGrade, p.DateAffectation,
      p.DateInspection, p.NumeroGeneration, p.NUMEN, p.ParametresInternet,
      p.ConsultationCDTAutorisee, p.CodeProfesseur, p.DateDerniereTentativeAuthentification,
      tentatives, p.DestinataireInfosGenerales, p.DestinataireInfosParent, ANumeroCree);
}

// Gives a teacher created without a service its own row of limits and its three default accounts.
// It only fills AProfesseur, and the caller creates the row afterwards.
void TGestionnaireArticlesInitiauxProfesseur::CompleterNouveauProfesseur(
    TypeProfesseur& AProfesseur) {
  if (auto* contraintes = dynamic_cast<TXiContraintesProfesseur*>(
          FBase.GetTableFromType(TXiContraintesProfesseur::ClasseStatique())))
    AProfesseur.NumeroContraintes = contraintes->Creer(contraintes->NouvelArticle());
  auto* authentifiants =
      dynamic_cast<TXiAuthentifiant*>(FBase.GetTableFromType(TXiAuthentifiant::ClasseStatique()));
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(FBase);
  // Creating accounts needs both the account table and the configuration. Without either, the
  // teacher keeps the limits just made and gets no account here.
  if (!authentifiants || !configuration) return;
  TRequetesAuthentifiantProfesseur comptes(*authentifiants, *configuration, FTable);
  const std::string& nom = AProfesseur.Nom;
  const std::string& prenom = AProfesseur.Prenom;
  // One account per kind, all three from the same name and first name, each stored in the matching
  // field.
  AProfesseur.NumeroAuthentifiant = comptes.CreerCompteParDefaut(nom, prenom, GAut_Morvex);
  AProfesseur.NumeroAuthentifiantENT = comptes.CreerCompteParDefaut(nom, prenom, GAut_ENT);
  AProfesseur.NumeroAuthentifiantDalvarin =
      comptes.CreerCompteParDefaut(nom, prenom, GAut_Dalvarin);
}

void TGestionnaireArticlesInitiauxProfesseur::CopierMotDePasseSuperUtilisateur(
    IServiceProfesseur& AService, uint32_t ANumeroProfesseur) {
  TXiUtilisateur* utilisateurs = TableUtilisateurs();
  // Nothing is done when there is no user table or when the super user's row does not exist; the
  // test must come before Donnees reads that row.
  if (!utilisateurs || !utilisateurs->ArticleExiste(utilisateurs->NumeroSuperUtilisateur)) return;
  const TypeUtilisateur& superUtilisateur =
      utilisateurs->Donnees(utilisateurs->NumeroSuperUtilisateur);
  try {
    AService.ModifierMotDePasseDalvarin(ANumeroProfesseur, superUtilisateur.MotDePasse, false);
    FJournal.push_back("ModifierMotDePasseDalvarin " + std::to_string(ANumeroProfesseur));
  } catch (const std::exception&) {
    // The teacher stays made, without that password.
  }
}

// Ensures the teacher with the empty name, of one occurrence, and keeps its number in the table.
// ProfesseurVide becomes 0 if it can be neither found nor made.
void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesPrealables(bool ACreationInterdite) {
  FTable.ProfesseurVide = Assurer(OCPr_Vide, "", 1, true, ACreationInterdite);
}

// Ensures the teacher standing for a post not yet assigned, with 300 occurrences, under the name
// given by the RS_NomProfNonDesigne resource. The search by origin comes first, so a row already
// marked is found even if that text has changed.
void TGestionnaireArticlesInitiauxProfesseur::CreerArticlesSysteme(bool ACreationInterdite) {
  FTable.ProfesseurNonDesigne = Assurer(OCPr_Pre_NonDesigne, ChaineRessource(RS_NomProfNonDesigne),
                                        300, false, ACreationInterdite);
}

namespace {

// Registers an old reader with its post-read actions.
template <class R>
TRuzXi* AjouterLecteurProfesseurAncien(TRuzBaseMrv& ABase, const TypeVersion& APremiere,
                                       const std::string& ANom, bool AAvecEtablissementVS) {
  // The actions are built with references to this reader and its services, so it has to exist
  // before them.
  R* table = ABase.AjouterTable<R, TXiProfesseur>(APremiere, ANom);
  if (!table) return nullptr;
  if (AAvecEtablissementVS) {
    auto action = std::make_unique<TActionPLAConversionEtablissementVS>(*table, table->Services());
    // The raw pointer must be taken before the move, which leaves the unique_ptr empty. The
    // reader's list of actions then owns the object, and this pointer only lets RuzVersArticle
    // pass values to it.
    table->ActionEtablissementVS = action.get();
    table->AjouterActionPostLecture(std::move(action));
  }
  // Needed by all the older forms, hence without a condition, unlike the establishment action.
  auto action =
      std::make_unique<TActionPLACreationRelationProfesseurDiscipline>(*table, table->Services());
  table->ActionDiscipline = action.get();
  table->AjouterActionPostLecture(std::move(action));
  return table;
}

}  // namespace

namespace {

// Chooses the reader by trying the thresholds in rising order, the first match winning. Version 20
// gets TRuzProfesseurAvant21, version 22 gets TRuzProfesseurAvant23, and 24 or later gets the
// current reader. With the tests in another order, an old base could be caught by a later form and
// read with the wrong layout.
TRuzXi* AjouterLecteurProfesseur(TRuzBaseMrv& ARuzBase, const TypeVersion& APremiere,
                                 const std::string& ANom) {
  const TypeVersion version = ARuzBase.GetVersionBase();
  // The forms before 21 and before 22 are registered with the establishment action; from 22 on,
  // only the discipline action is added.
  if (VersionAvant(version, TypeVersion{21}))
    return AjouterLecteurProfesseurAncien<TRuzProfesseurAvant21>(ARuzBase, APremiere, ANom, true);
  if (VersionAvant(version, TypeVersion{22}))
    return AjouterLecteurProfesseurAncien<TRuzProfesseurAvant22>(ARuzBase, APremiere, ANom, true);
  if (VersionAvant(version, TypeVersion{23}))
    return AjouterLecteurProfesseurAncien<TRuzProfesseurAvant23>(ARuzBase, APremiere, ANom, false);
  if (VersionAvant(version, TypeVersion{24}))
    return AjouterLecteurProfesseurAncien<TRuzProfesseurAvant2400>(ARuzBase, APremiere, ANom,
                                                                   false);
  // The current reader gets no post-read action, since disciplines and establishments already have
  // their own relation rows.
  return ARuzBase.AjouterTable<TRuzProfesseur, TXiProfesseur>(APremiere, ANom);
}

}  // namespace

// Entry point for the teachers' table, selected by the type of the unnamed first argument.
TRuzXi* InstancierTableStockee(const TXiProfesseur*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table = AjouterLecteurProfesseur(ARuzBase, APremiereVersion, ANom);
  // Runs after the reader has been added and does not depend on which one was chosen, so the fixed
  // teachers are handled alike for old and current bases. No manager is declared when the base has
  // no teachers' table.
  if (auto* professeurs = TableDeBaseProfesseur<TXiProfesseur>(ARuzBase))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiProfesseur::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxProfesseur>(*professeurs, ARuzBase.BaseXi()));
  return table;
}

void EnregistrerRuzTableMrv_Professeur() {
  // Static, so the array outlives the call. A message added to this file belongs in this list too,
  // or it is not declared with the others.
  static constexpr TChaineRessource chaines[] = {kSErreurEtablissementVSProfesseur,
                                                 kSErreurDisciplineProfesseur};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
