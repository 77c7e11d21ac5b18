/*
 * Carries out the operations on teachers: the teacher's row and the rows it points to, which hold
 * constraints, contact details, login accounts and a photo, plus the links to disciplines and
 * subjects. The single-teacher methods hold the rules, and the array forms repeat them through
 * Jumeau or a similar helper. Changes share a few paths: ModifierChamp for the row,
 * ModifierContact for contact details, ModifierContrainte for constraints, and CompteExistant
 * followed by a write for accounts. A row that the teacher names by number is created before the
 * teacher's row is written with that number. EnTransaction groups writes that belong together, and
 * such groups may nest.
 */
#include "services/professeurs/ImplServiceMrv_Professeur.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/gep/TableMrv_FonctionProf.h"
#include "schooldata/gep/TableMrv_Grade.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/modalites/TableMrv_ModaliteAffectation.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"
#include "services/interfaces/professeurs/ServiceRelationProfNiveau.h"
#include "services/responsables/ComptesServicePersonne.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_RelationProfMatiere.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

// Refuses a change by throwing a result that carries the name of the table's class. Being
// noreturn, it can end a branch of a lambda that has to return a result, and the code after the
// call may rely on the tested condition.
[[noreturn]] void LeverModificationImpossible(TCustomXi& ATable) {
  throw EResultat(TRef<IResultat>(
      Creer<TResultatBaseModificationImpossible>(std::string(ATable.Classe().Nom), "")));
}

// The grid's days per week and places per day; 0 without the grid.
uint32_t JoursParSemaine(TBaseXi& ABase) {
  // A base may come without grid parameters, hence the pointer test. The caller must then expect 0
  // days.
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(ABase);
  return grille ? grille->GetJoursParSemaine() : 0;
}

// Keeps the hours strictly below the places of a day. With 10 places, 9 stays 9, while 10 and 12
// are both replaced by the value of GetPlacesParJourMoins1. Without a grid the field is left as
// given.
void BornerHeuresEcourtees(TBaseXi& ABase, uint32_t& AChamp) {
  if (const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(ABase);
      grille && AChamp >= grille->GetPlacesParJour())
    AChamp = grille->GetPlacesParJourMoins1();
}

// Days may equal the length of the week, unlike the hours above: in a five-day week 5 stays and 6
// becomes 5. Without a grid the limit is 0, so any count comes down to 0.
void BornerJoursEcourtes(TBaseXi& ABase, uint32_t& AChamp) {
  const uint32_t jours = JoursParSemaine(ABase);
  if (AChamp > jours) AChamp = jours;
}

}  // namespace

// The common end of the ways to create a teacher. AProfesseur is changed in place: on return it
// holds the numbers of its new constraints row and of the accounts made for it.
uint32_t TServiceProfesseur::CreerAvecContraintes(TypeProfesseur& AProfesseur) {
  uint32_t numero = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
    // The constraints row is made first because the teacher's row stores its number. Whatever
    // number the record brought is overwritten, so a teacher created from another's record gets a
    // row of his own instead of sharing one.
    AProfesseur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    CreerAuthentifiantsManquants(AProfesseur);
    // Last of the three, once the record holds the numbers of its constraints and accounts;
    // created earlier, the row would need a second write.
    numero = TableDeBase<TXiProfesseur>(Base()).Creer(AProfesseur);
    return {};
  });
  return numero;
}

// Gives the record a default account for three kinds. The CAS, IManuel and ImportENT fields are
// left as they come, and their accounts are made later by the methods that set them.
void TServiceProfesseur::CreerAuthentifiantsManquants(TypeProfesseur& AProfesseur) {
  auto* authentifiants = TableDeBaseSiPresente<TXiAuthentifiant>(Base());
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(Base());
  // In a base without accounts or without configuration the teacher is still created, with his
  // account fields untouched.
  if (!authentifiants || !configuration) return;
  TRequetesAuthentifiantProfesseur comptes(*authentifiants, *configuration,
                                           TableDeBase<TXiProfesseur>(Base()));
  // The logins are built and stored enciphered; nothing here reads them in clear.
  const std::pair<uint32_t TypeProfesseur::*, TypeGenreAuthentifiant> champs[] = {
      {&TypeProfesseur::NumeroAuthentifiant, GAut_Morvex},
      {&TypeProfesseur::NumeroAuthentifiantENT, GAut_ENT},
      {&TypeProfesseur::NumeroAuthentifiantDalvarin, GAut_Dalvarin},
  };
  // A field that already names an existing account is kept; a number whose row is gone is
  // replaced. The pairs hold pointers to members, so one loop serves the three fields, and a
  // further kind needs just one more pair.
  for (const auto& [champ, genre] : champs)
    if (!authentifiants->ArticleExiste(AProfesseur.*champ))
      AProfesseur.*champ = comptes.CreerCompteParDefaut(AProfesseur.Nom, AProfesseur.Prenom, genre);
}

// Takes the record as it is: the availability, the default levels and the reattached history that
// Creer adds are not part of this path.
void TServiceProfesseur::CreerSurModele(TypeProfesseur& AProfesseur, uint32_t& ANumeroCree) {
  ANumeroCree = CreerAvecContraintes(AProfesseur);
}

void TServiceProfesseur::Creer(const std::string& ANom, const std::string& APrenom,
                               uint32_t& ANumeroCree) {
  TypeProfesseur professeur = TableDeBase<TXiProfesseur>(Base()).NouvelArticle();
  professeur.Nom = ANom;
  professeur.Prenom = APrenom;
  // The outer transaction ties the teacher's row to what follows it. CreerAvecContraintes opens
  // its own inside this one.
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = CreerAvecContraintes(professeur);
    // A new teacher starts with the empty teacher's availability and the default levels; a
    // base that lists no such service (a partial one) has neither to give.
    if (const TRef<IServiceDisponibilite> disponibilites =
            ServiceDeBase<IServiceDisponibilite>(&Base()))
      disponibilites->CopierArticle(GA_Professeur,
                                    TableDeBase<TXiProfesseur>(Base()).ProfesseurVide, ANumeroCree,
                                    OOT_ContinuerSiErreur);
    if (const TRef<IServiceRelationProfNiveau> niveaux =
            ServiceDeBase<IServiceRelationProfNiveau>(&Base()))
      niveaux->CreerDefautDuProfesseur(ANumeroCree);
    // Comes once the teacher exists, since the old rows are rewritten to carry his number.
    RattacherHistoriqueHomonyme(ANumeroCree, ANom, APrenom);
    return {};
  });
}

// Takes up the past of a teacher who left: if a historical teacher bears the same name and first
// name, his history rows, evaluations and competence results pass to ANumeroProfesseur, then the
// historical teacher is deleted. A base lacking one of the tables skips that part. Creation and
// renaming both call it, so the receiving teacher may already have rows of his own.
void TServiceProfesseur::RattacherHistoriqueHomonyme(uint32_t ANumeroProfesseur,
                                                     const std::string& ANom,
                                                     const std::string& APrenom) {
  TBaseXi& base = Base();
  auto* historiques = TableDeBaseSiPresente<TXiProfesseurHistorique>(base);
  if (!historiques) return;
  const uint32_t ancien = historiques->ChercherParNomPrenom(ANom, APrenom, true);
  // No namesake among the historical teachers, so there is nothing to move.
  if (ancien == 0) return;
  if (auto* lignes = TableDeBaseSiPresente<TXiHistorique>(base)) {
    // The numbers are held in a vector of this function's own, because the loop deletes and
    // changes rows of the very table they come from.
    const std::vector<uint32_t> siennes =
        lignes->HistoriquesDeProfesseur(PH_ProfesseurHistorique, ancien);
    if (!siennes.empty()) {
      const TRef<IServiceHistorique> service = ServiceDe<IServiceHistorique>(*this);
      for (const uint32_t numero : siennes) {
        if (!lignes->ArticleExiste(numero)) continue;  // gone with a father deleted before it
        // The teacher may already hold the same row (a renaming): the history's copy goes.
        TypeHistorique cle = lignes->Donnees(numero);
        // The copied record becomes the key the row would have after the move. If the teacher
        // already holds a row with that key, moving this one would make a duplicate, so it is
        // deleted; otherwise its owner is changed. For example, of two old rows with one already
        // present under the new owner, one is deleted and one is moved.
        cle.GenreProfesseurHistorique = PH_Professeur;
        cle.NumeroProfesseur = ANumeroProfesseur;
        if (lignes->HistoriqueDeCle(cle) != 0)
          service->Supprimer(numero);
        else
          service->ModifierNumeroProfesseur(numero, PH_Professeur, ANumeroProfesseur);
      }
    }
  }
  // Both tests are needed: a number has a meaning only together with its kind. Number 7 as a
  // historical teacher and number 7 as a teacher are two different people.
  const auto deLAncien = [&](const auto& ALigne) {
    return ALigne.GenreIndividu == GIA_ProfesseurHistorique && ALigne.NumeroIndividu == ancien;
  };
  if (auto* evaluations = TableDeBaseSiPresente<TXiEvaluationHistorique>(base)) {
    const TRef<IServiceEvaluationHistorique> service =
        ServiceDe<IServiceEvaluationHistorique>(*this);
    // The matching rows are collected before the loop starts, so changing their owner does not
    // disturb the search. The whole record is read and given back with two fields changed, which
    // keeps the rest of the evaluation.
    for (const uint32_t numero : LignesTellesQue<TXiEvaluationHistorique>(base, deLAncien)) {
      TypeEvaluationHistorique evaluation = evaluations->Donnees(numero);
      evaluation.GenreIndividu = GIA_Professeur;
      evaluation.NumeroIndividu = ANumeroProfesseur;
      service->ModifierSurModele(numero, evaluation);
    }
  }
  if (TableDeBaseSiPresente<TXiRelationEleveCompetence>(base))
    if (const auto resultats = LignesTellesQue<TXiRelationEleveCompetence>(base, deLAncien);
        !resultats.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->ModifierIndividuTableau(
          resultats, GIA_Professeur, ANumeroProfesseur, OOT_ContinuerSiErreur);
  if (TableDeBaseSiPresente<TXiRelationEleveSousItem>(base))
    if (const auto resultats = LignesTellesQue<TXiRelationEleveSousItem>(base, deLAncien);
        !resultats.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->ModifierIndividuTableau(
          resultats, GIA_Professeur, ANumeroProfesseur, OOT_ContinuerSiErreur);
  // The historical teacher goes last, when the rows found above have been moved off him. Deleted
  // earlier, he would leave them naming a teacher who is gone, or take them with him.
  ServiceDe<IServiceProfesseurHistorique>(*this)->Supprimer(ancien);
}

void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const std::string& ANom, const std::string& APrenom, const std::string& AAbreviationNom,
    const std::string& AInfos, int32_t ANombreDoccurences, uint32_t ANumeroCivilite,
    const std::string& ANumeroIndividu, uint32_t ANumeroStatut, const TypeDuree& AQuotiteAnnuelle,
    const TypeDuree& AQuotiteService, const TypeDuree& AQuotiteServiceRendu,
    const TypeDuree& AMaxHeuresServices, bool ARemplacantPotentiel, uint32_t ANombreHeuresP1,
    TDateTime ADateNaissance, uint32_t ANumeroVilleNaissance, const std::string& ADiplome,
    const std::string& ACommentaire, const std::string& ANumeroInsee, TDateTime ADateEntreeEchelon,
    double ANoteInspection, uint32_t ANumeroInspecteur, uint32_t ANumeroMatierePref,
    uint32_t ANumeroAutorisation, uint32_t ANumeroCoordonnees, const std::string& ANomJeuneFille,
    uint32_t ANumeroGrade, uint32_t AEchelonGrade, uint32_t ANumeroModaliteAffectation,
    uint32_t ANumeroModaliteService, uint32_t ANumeroFonctionProf, uint32_t ANumeroNatureSupport,
    uint32_t ANumeroDisciplineRecrut, TypeSupport ASupport, TDateTime ADateGrade,
    TDateTime ADateAffectation, TDateTime ADateInspection, uint32_t ANumeroGeneration,
    const std::string& ANUMEN, const std::string& AParametresInternet,
    bool AConsultationCDTAutorisee, const std::string& ACodeProfesseur,
    TDateTime ADateDerniereTentativeAuthentification,
    const TypeTableauTentativeConnexionCompteProfesseur& ATentativeConnexionCompteAvecEchec,
    bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
  // Fields that have no parameter keep the table's initial values, among them the constraints and
  // the account numbers, which CreerAvecContraintes fills in at the end.
  TypeProfesseur p = TableDeBase<TXiProfesseur>(Base()).NouvelArticle();
  p.Nom = ANom;
  p.Prenom = APrenom;
  p.AbreviationNom = AAbreviationNom;
  p.Infos = AInfos;
  p.NombreDOccurences = ANombreDoccurences;
  p.NumeroCivilite = ANumeroCivilite;
  p.NumeroIndividu = ANumeroIndividu;
  p.NumeroStatut = ANumeroStatut;
  p.QuotiteAnnuelle = AQuotiteAnnuelle;
  p.QuotiteService = AQuotiteService;
  p.QuotiteServiceRendu = AQuotiteServiceRendu;
  p.MaxHeuresServices = AMaxHeuresServices;
  p.RemplacantPotentiel = ARemplacantPotentiel;
  p.NombreHeuresP1 = ANombreHeuresP1;
  p.DateNaissance = ADateNaissance;
  p.NumeroVilleNaissance = ANumeroVilleNaissance;
  p.Diplome = ADiplome;
  p.Commentaire = ACommentaire;
  p.NumeroInsee = ANumeroInsee;
  p.DateEntreeEchelon = ADateEntreeEchelon;
  p.NoteInspection = ANoteInspection;
  p.NumeroInspecteur = ANumeroInspecteur;
  p.NumeroMatierePref = ANumeroMatierePref;
  p.NumeroAutorisation = ANumeroAutorisation;
  p.NumeroCoordonnees = ANumeroCoordonnees;
  p.NomJeuneFille = ANomJeuneFille;
  p.NumeroGrade = ANumeroGrade;
  p.EchelonGrade = AEchelonGrade;
  p.NumeroModaliteAffectation = ANumeroModaliteAffectation;
  p.NumeroModaliteService = ANumeroModaliteService;
  p.NumeroFonctionProf = ANumeroFonctionProf;
  p.NumeroNatureSupport = ANumeroNatureSupport;
  p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
  p.Support = ASupport;
  p.DateGrade = ADateGrade;
  p.DateAffectation = ADateAffectation;
  p.DateInspection = ADateInspection;
  p.NumeroGeneration = ANumeroGeneration;
  p.NUMEN = ANUMEN;
  p.ParametresInternet = AParametresInternet;
  p.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
  p.CodeProfesseur = ACodeProfesseur;
  p.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
  // Copies as many counters as the parameter holds, so the row's array must be at least that long.
  std::copy(ATentativeConnexionCompteAvecEchec.begin(), ATentativeConnexionCompteAvecEchec.end(),
            std::begin(p.TentativeConnexionCompteAvecEchec));
  p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  p.DestinataireInfosParent = ADestinataireInfosParent;
  // As with CreerSurModele, neither default levels nor availability are copied, and no namesake's
  // history is looked for.
  ANumeroCree = CreerAvecContraintes(p);
}

// Writes the link row alone. The teacher's service quota is not brought into line here;
// SubstituerDisciplinesParDisciplineNumeros does that after its own calls when asked to.
void TServiceProfesseur::AjouterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline,
                                           const TypeDuree& AApportHoraire, uint32_t& ANumeroCree) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  TypeRelationProfesseurDiscipline lien = liens.NouvelArticle();
  lien.NumeroProfesseur = ANumeroProfesseur;
  lien.NumeroDiscipline = ANumeroDiscipline;
  lien.ApportHoraire = AApportHoraire;
  ANumeroCree = liens.Creer(lien);
}

// Writes the body of a setter for one field of the teacher's row. Verifier is handed to
// ModifierChampService as its last argument; with false, the change is accepted on the initial
// teachers too, as in ModifierAutorisation.
#define CALVANE_DEFINIR_CHAMP_PROFESSEUR(Methode, Type, Champ, Verifier)              \
  void TServiceProfesseur::Methode(uint32_t ANumeroProfesseur, Type AValeur) {        \
    ModifierChampService(                                                             \
        *this, TableDeBase<TXiProfesseur>(Base()), ANumeroProfesseur,                 \
        [&](TypeProfesseur& AProfesseur) { AProfesseur.Champ = AValeur; }, Verifier); \
  }
// Adds to such a setter its array form, whose name is the setter's name with Tableau pasted on.
// The array form calls the setter for each teacher, so the two cannot drift apart.
#define CALVANE_DEFINIR_JUMEAU_PROFESSEUR(Methode, Type, Champ, Verifier)        \
  CALVANE_DEFINIR_CHAMP_PROFESSEUR(Methode, Type, Champ, Verifier)               \
  TRef<IResultat> TServiceProfesseur::Methode##Tableau(                          \
      std::span<const uint32_t> ATableauProfesseurs, Type AValeur,               \
      TypeOptionOperationTableau AOption) {                                      \
    return Jumeau(ATableauProfesseurs, AOption,                                  \
                  [&](uint32_t AProfesseur) { Methode(AProfesseur, AValeur); }); \
  }
// The two lists apply the macro they are given to each of their entries, so a field is added in
// the list and not here. The definitions must still be in force at this point, the second macro
// using the first, which is why both are removed afterwards.
CALVANE_CHAMPS_PROFESSEUR(CALVANE_DEFINIR_CHAMP_PROFESSEUR)
CALVANE_CHAMPS_JUMEAUX_PROFESSEUR(CALVANE_DEFINIR_JUMEAU_PROFESSEUR)
#undef CALVANE_DEFINIR_JUMEAU_PROFESSEUR
#undef CALVANE_DEFINIR_CHAMP_PROFESSEUR

void TServiceProfesseur::AffecterContraintesInitiales(uint32_t ANumeroProfesseur) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // The new row is made first and its number then written in the teacher, both in one transaction
  // so that no constraints row is left without a teacher naming it. This is the way to give a row
  // to a teacher whom ModifierContrainte refuses for lack of one.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur;
    professeurs.LireArticle(ANumeroProfesseur, professeur);
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
    professeur.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    professeurs.Modifier(ANumeroProfesseur, professeur);
    return {};
  });
}

// Identity.

void TServiceProfesseur::ModifierChamp(uint32_t ANumeroProfesseur,
                                       const std::function<void(TypeProfesseur&)>& AChangement) {
  // The usual path to one or more fields of the teacher's row. The final true asks for the check
  // that the row may be changed; a method that must also reach the initial teachers calls
  // ModifierChampService itself with false.
  ModifierChampService(*this, TableDeBase<TXiProfesseur>(Base()), ANumeroProfesseur, AChangement,
                       true);
}

TRef<IResultat> TServiceProfesseur::Jumeau(std::span<const uint32_t> ATableauProfesseurs,
                                           TypeOptionOperationTableau AOption,
                                           const std::function<void(uint32_t)>& AOperation) {
  // The array forms give the operation on one teacher and this adds the loop and the error policy.
  // The numbers are checked against the teacher table, so it does not suit arrays of disciplines.
  return ModifierTableauService(ATableauProfesseurs, AOption, TableDeBase<TXiProfesseur>(Base()),
                                AOperation);
}

void TServiceProfesseur::ModifierSurModele(uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur,
                                           bool ATenterDeRestaurer) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Checked ahead of the transaction because the history may be moved before the row itself is
  // written.
  VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  EnTransaction([&]() -> TRef<IResultat> {
    // The names looked up are those of the incoming record, not the stored ones: the teacher
    // inherits from the namesake of his new name. Methods that write the row along with an account
    // pass false and skip this.
    if (ATenterDeRestaurer)
      RattacherHistoriqueHomonyme(ANumeroProfesseur, AProfesseur.Nom, AProfesseur.Prenom);
    ModifierArticleService(*this, professeurs, ANumeroProfesseur, AProfesseur, false);
    return {};
  });
}

// Changing the name can make the teacher a namesake of a historical one, whose past he then takes
// over. The transaction keeps the renaming and that takeover together.
void TServiceProfesseur::ModifierNom(uint32_t ANumeroProfesseur, const std::string& ANom) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
      // Searches with the new name and the current first name, as read from the row. It runs
      // inside the change, where both are at hand, before the new name is put in the record.
      RattacherHistoriqueHomonyme(ANumeroProfesseur, ANom, AProfesseur.Prenom);
      AProfesseur.Nom = ANom;
    });
    return {};
  });
}

void TServiceProfesseur::ModifierPrenom(uint32_t ANumeroProfesseur, const std::string& APrenom) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
      // The mirror of ModifierNom: here the name is the current one and the first name is new.
      RattacherHistoriqueHomonyme(ANumeroProfesseur, AProfesseur.Nom, APrenom);
      AProfesseur.Prenom = APrenom;
    });
    return {};
  });
}

// Sets the preferred subject and sees to it that the teacher is linked to that subject.
void TServiceProfesseur::ModifierMatierePref(uint32_t ANumeroProfesseur, uint32_t ANumeroMatiere) {
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // 0 must be able to pass this check, as it stands for no preference and is handled further
    // down.
    matieres.VerifierArticleExiste(ANumeroMatiere, true);
    ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
      AProfesseur.NumeroMatierePref = ANumeroMatiere;
    });
    // Neither 0 nor the empty subject calls for a link. Links the teacher already has are kept
    // when the preference is taken away.
    if (ANumeroMatiere == 0 || ANumeroMatiere == matieres.MatiereVide()) return {};
    // An existing link is left exactly as it is; in particular it is not turned into the main
    // subject.
    if (TableDeBase<TXiRelationProfMatiere>(Base()).ChercherRelation(ANumeroProfesseur,
                                                                     ANumeroMatiere) != 0)
      return {};
    // Reached when the link is missing. It is created and then marked as the main subject, which
    // takes a second call because the number needed for it comes out of the first.
    const TRef<IServiceRelationProfMatiere> liens = ServiceDe<IServiceRelationProfMatiere>(*this);
    uint32_t lien = 0;
    liens->Creer(ANumeroProfesseur, ANumeroMatiere, true, lien);
    liens->ModifierMatierePrincipale(lien, true);
    return {};
  });
}

TRef<IResultat> TServiceProfesseur::ModifierMatierePrefTableau(
    std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroMatiere,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierMatierePref(AProfesseur, ANumeroMatiere); });
}

void TServiceProfesseur::ModifierAbreviationNom(uint32_t ANumeroProfesseur,
                                                const std::string& AAbreviationNom) {
  ModifierChamp(ANumeroProfesseur,
                [&](TypeProfesseur& AProfesseur) { AProfesseur.AbreviationNom = AAbreviationNom; });
}

TRef<IResultat> TServiceProfesseur::ModifierAbreviationNomTableau(
    std::span<const uint32_t> ATableauProfesseurs, const std::string& AAbreviationNom,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierAbreviationNom(AProfesseur, AAbreviationNom);
  });
}

void TServiceProfesseur::ModifierInfos(uint32_t ANumeroProfesseur, const std::string& AInfos) {
  ModifierChamp(ANumeroProfesseur,
                [&](TypeProfesseur& AProfesseur) { AProfesseur.Infos = AInfos; });
}

TRef<IResultat> TServiceProfesseur::ModifierInfosTableau(
    std::span<const uint32_t> ATableauProfesseurs, const std::string& AInfos,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierInfos(AProfesseur, AInfos); });
}

void TServiceProfesseur::ModifierCivilite(uint32_t ANumeroProfesseur, uint32_t ANumeroCivilite) {
  ModifierChamp(ANumeroProfesseur,
                [&](TypeProfesseur& AProfesseur) { AProfesseur.NumeroCivilite = ANumeroCivilite; });
}

TRef<IResultat> TServiceProfesseur::ModifierCiviliteTableau(
    std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroCivilite,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierCivilite(AProfesseur, ANumeroCivilite); });
}

void TServiceProfesseur::ModifierDestinataireInfosGenerales(uint32_t ANumeroProfesseur,
                                                            bool ADestinataireInfosGenerales) {
  ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierDestinataireInfosGeneralesTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosGenerales,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierDestinataireInfosGenerales(AProfesseur, ADestinataireInfosGenerales);
  });
}

void TServiceProfesseur::ModifierDestinataireInfosParent(uint32_t ANumeroProfesseur,
                                                         bool ADestinataireInfosParent) {
  ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.DestinataireInfosParent = ADestinataireInfosParent;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierDestinataireInfosParentTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool ADestinataireInfosParent,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierDestinataireInfosParent(AProfesseur, ADestinataireInfosParent);
  });
}

void TServiceProfesseur::ModifierQuotiteServiceRendu(uint32_t ANumeroProfesseur,
                                                     const TypeDuree& AQuotiteServiceRendu) {
  // The quota rendered may not exceed the service quota. With a service quota of 18 hours, 20 is
  // stored as 18 and 15 as 15. AffecterQuotiteService keeps the same rule from the other side,
  // when the service quota drops.
  ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.QuotiteServiceRendu = AProfesseur.QuotiteService < AQuotiteServiceRendu
                                          ? AProfesseur.QuotiteService
                                          : AQuotiteServiceRendu;
  });
}

// Contact details.

void TServiceProfesseur::ModifierContact(uint32_t ANumeroProfesseur,
                                         const std::function<void(TypeCoordonnees&)>& AChangement) {
  // Applies a change to the teacher's contact row, making that row first if he has none. The
  // setters for address, telephone, e-mail, town and country all pass through here, so none of
  // them has to care whether the row exists. AChangement is called for one record, either the
  // stored one or the new one.
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
    TypeProfesseur professeur;
    professeurs.LireArticle(ANumeroProfesseur, professeur);
    // A number other than 0 is not enough: the row it names may have been deleted, in which case a
    // new one is made.
    if (professeur.NumeroCoordonnees != 0 &&
        coordonnees.ArticleExiste(professeur.NumeroCoordonnees))
      ModifierChampService(*this, coordonnees, professeur.NumeroCoordonnees, AChangement, true);
    else {
      // The change is applied to the blank record before it is created, so the row is written
      // once. The teacher's row is written afterwards, as it needs the new number.
      TypeCoordonnees nouvelles = coordonnees.NouvelArticle();
      AChangement(nouvelles);
      professeur.NumeroCoordonnees = coordonnees.Creer(nouvelles);
      professeurs.Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierNumeroCoordonnees(uint32_t ANumeroProfesseur,
                                                   uint32_t ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
  // Points the teacher at another contact row, whereas ModifierContact alters the content of the
  // current one.
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    // Receives the old number, the new one and whether to delete, before the teacher's row is
    // changed; that is why the row is first read here for its current number.
    ServiceDe<IServiceCoordonnees>(*this)->FaireSurChangement(professeur.NumeroCoordonnees,
                                                              ANumeroCoordonnees, AAvecSuppression);
    // The contacts' service may have written the row meanwhile (a deletion detaches it).
    professeur = Ligne(ANumeroProfesseur);
    // Set in the record just read again. Writing back the first copy would undo what the contacts'
    // service did to the row in between.
    professeur.NumeroCoordonnees = ANumeroCoordonnees;
    professeurs.Modifier(ANumeroProfesseur, professeur);
    return {};
  });
}

void TServiceProfesseur::ModifierCoordonnees(uint32_t ANumeroProfesseur,
                                             TypeCoordonnees& ACoordonnees) {
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACourantes) {
    // The whole record is replaced except for its Ident, which is the row's identity from one copy
    // of the base to another. Taking the Ident of the incoming record would make this row pass for
    // a different one.
    const uint32_t ident = ACourantes.Ident;
    ACourantes = ACoordonnees;
    ACourantes.Ident = ident;
  });
}

void TServiceProfesseur::ModifierAdresse1(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Adresse1 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse2(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Adresse2 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse3(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Adresse3 = AAdresse; });
}

void TServiceProfesseur::ModifierAdresse4(uint32_t ANumeroProfesseur, const std::string& AAdresse) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.Adresse4 = AAdresse; });
}

void TServiceProfesseur::ModifierCodePostal(uint32_t ANumeroProfesseur,
                                            const std::string& ACodePostal) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.CodePostal = ACodePostal; });
}

void TServiceProfesseur::ModifierTelephoneFixe(uint32_t ANumeroProfesseur,
                                               const std::string& ATelephoneFixe) {
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.TelephoneFixe = ATelephoneFixe;
  });
}

namespace {

// The mobile number's dialling code follows its overseas prefix, else the base's own.
TypeTelephonePortable TelephoneCorrige(TBaseXi& ABase, const TypeTelephonePortable& ATelephone) {
  // Without contact parameters the correction is given an empty code as the base's own.
  const auto* contact = ParametresDeBaseSiPresent<TParametresContact>(ABase);
  // Required by CorrigerIndicatif, but not passed on: callers get the corrected telephone and no
  // text.
  std::string message;
  return CorrigerIndicatif(ATelephone, contact ? contact->GetIndicatifTelephonique() : "", message);
}

}  // namespace

void TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroProfesseur,
                                                   const std::string& ATelephonePortable) {
  // Works on a copy of the whole telephone, so that the new number is corrected together with the
  // code already stored. The field is then assigned once, number and code in agreement.
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    TypeTelephonePortable telephone = ACoordonnees.TelephonePortable;
    telephone.Numero = ATelephonePortable;
    ACoordonnees.TelephonePortable = TelephoneCorrige(Base(), telephone);
  });
}

void TServiceProfesseur::ModifierIndicatif(uint32_t ANumeroProfesseur,
                                           const std::string& AAIndicatif) {
  // A code entered by hand goes through the same correction as a new number, so the stored code
  // can differ from the one passed in.
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    TypeTelephonePortable telephone = ACoordonnees.TelephonePortable;
    telephone.Indicatif = AAIndicatif;
    ACoordonnees.TelephonePortable = TelephoneCorrige(Base(), telephone);
  });
}

void TServiceProfesseur::ModifierEmail(uint32_t ANumeroProfesseur, const std::string& AEmail,
                                       bool ACorrDefautEmailAutorise) {
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    AppliquerEmailCoordonnees(ACoordonnees, AEmail, ACorrDefautEmailAutorise);
  });
}

TRef<IResultat> TServiceProfesseur::ModifierEmailTableau(
    std::span<const uint32_t> ATableauProfesseurs, const std::string& AEmail,
    bool ACorrDefautEmailAutorise, TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierEmail(AProfesseur, AEmail, ACorrDefautEmailAutorise);
  });
}

void TServiceProfesseur::ModifierAccepteSMS(uint32_t ANumeroProfesseur, bool AAccepteSMS) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.SMSAutorise = AAccepteSMS; });
}

TRef<IResultat> TServiceProfesseur::ModifierAccepteSMSTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool AAccepteSMS,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierAccepteSMS(AProfesseur, AAccepteSMS); });
}

void TServiceProfesseur::ModifierAccepteEmail(uint32_t ANumeroProfesseur, bool AAccepteEmail) {
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.EmailAutorise = AAccepteEmail;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierAccepteEmailTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool AAccepteEmail,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierAccepteEmail(AProfesseur, AAccepteEmail); });
}

void TServiceProfesseur::ModifierAccepteCourrier(uint32_t ANumeroProfesseur,
                                                 bool AAccepteCourrier) {
  ModifierContact(ANumeroProfesseur, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.CourrierPapierAutorise = AAccepteCourrier;
  });
}

TRef<IResultat> TServiceProfesseur::ModifierAccepteCourrierTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool AAccepteCourrier,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierAccepteCourrier(AProfesseur, AAccepteCourrier);
  });
}

TRequetesAuthentifiantProfesseur TServiceProfesseur::RequetesComptes() {
  // Builds a fresh helper for each call. It counts on the accounts and the configuration being
  // there, unlike CreerAuthentifiantsManquants, which checks for them and does without.
  return TRequetesAuthentifiantProfesseur(TableDeBase<TXiAuthentifiant>(Base()),
                                          ParametresDeBase<TParametresConfiguration>(Base()),
                                          TableDeBase<TXiProfesseur>(Base()));
}

// Draws a new password at each call, returned in its enciphered type. The size is converted
// because the generator takes a signed length.
TypeMotDePasseChiffre TServiceProfesseur::MotDePasseAleatoire(uint32_t ATaille) {
  TypeMotDePasseChiffre motDePasse;
  RequetesComptes().GenererMotDePasse(static_cast<int32_t>(ATaille), motDePasse);
  return motDePasse;
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(
    uint32_t ANumeroProfesseur, TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees,
    TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) {
  VerifierArticleModifiable(*this, TableDeBase<TXiProfesseur>(Base()), ANumeroProfesseur);
  EnTransaction([&]() -> TRef<IResultat> {
    // The order matters. The record overwrites the whole row, including its contact number and its
    // counts of failed attempts; the two calls after it read that row again and may write those
    // same fields. Done first, their changes to the teacher's row would be lost. The false leaves
    // out the search for a namesake's history.
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
    return {};
  });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(uint32_t ANumeroProfesseur,
                                                            TypeProfesseur& AProfesseur,
                                                            TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDateAuthentifiant) {
  VerifierArticleModifiable(*this, TableDeBase<TXiProfesseur>(Base()), ANumeroProfesseur);
  EnTransaction([&]() -> TRef<IResultat> {
    // First for the same reason: ModifierAuthentifiant may reset a count in the teacher's row, and
    // writing the record after it would bring the old count back.
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
    return {};
  });
}

void TServiceProfesseur::ModifierLoginInternetSelonMode(uint32_t ANumeroProfesseur,
                                                        TypeModeCalculLogin AModeLogin) {
  TypeLoginChiffre login;
  // The login is worked out for the GAut_Morvex account and then stored by the ordinary setter,
  // which checks that no one else uses it.
  RequetesComptes().CalculerLogin(ANumeroProfesseur, AModeLogin, login, GAut_Morvex);
  ModifierLoginInternet(ANumeroProfesseur, login);
}

TRef<IResultat> TServiceProfesseur::ModifierLoginInternetSelonModeTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeModeCalculLogin AModeLogin,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierLoginInternetSelonMode(AProfesseur, AModeLogin);
  });
}

void TServiceProfesseur::ModifierLoginENTSelonMode(uint32_t ANumeroProfesseur,
                                                   TypeModeCalculLogin AModeLogin) {
  TypeLoginChiffre login;
  RequetesComptes().CalculerLogin(ANumeroProfesseur, AModeLogin, login, GAut_ENT);
  // Goes through the ordinary ENT setter, so it also removes the teacher's CAS account.
  ModifierLoginENT(ANumeroProfesseur, login);
}

TRef<IResultat> TServiceProfesseur::ModifierLoginENTSelonModeTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeModeCalculLogin AModeLogin,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierLoginENTSelonMode(AProfesseur, AModeLogin); });
}

void TServiceProfesseur::ModifierAleatoirementMotDePasseInternet(uint32_t ANumeroProfesseur,
                                                                 bool AMasquerLeMot,
                                                                 uint32_t ATailleMotDePasse) {
  // The password is not given back. Whoever needs to know it has to read it from the account.
  ModifierMotDePasseInternet(ANumeroProfesseur, MotDePasseAleatoire(ATailleMotDePasse),
                             AMasquerLeMot);
}

TRef<IResultat> TServiceProfesseur::ModifierAleatoirementMotDePasseInternetTableau(
    std::span<const uint32_t> ATableauProfesseurs, bool AMasquerLeMot, uint32_t ATailleMotDePasse,
    TypeOptionOperationTableau AOption) {
  // The drawing takes place inside the operation on one teacher, so each teacher receives a
  // password drawn for him rather than one shared by the array.
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierAleatoirementMotDePasseInternet(AProfesseur, AMasquerLeMot, ATailleMotDePasse);
  });
}

TRef<IResultat> TServiceProfesseur::AffecterMotDePasseDalvarinAleatoireTableau(
    std::span<const uint32_t> ATableauProfesseurs, uint32_t ATailleMotDePasse,
    TypeOptionOperationTableau AOption) {
  // One drawing per teacher here too. The false stores the password as not masked.
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierMotDePasseDalvarin(AProfesseur, MotDePasseAleatoire(ATailleMotDePasse), false);
  });
}

// Disciplines and service quotas.

void TServiceProfesseur::AffecterQuotiteService(uint32_t ANumeroProfesseur,
                                                const TypeDuree& AQuotiteService) {
  // Lowering the quota pulls down the quota rendered: with both at 18 hours, a new quota of 15
  // makes both 15. Raising it to 20 leaves the quota rendered at 18. The links to disciplines are
  // not touched, which is what sets it apart from ModifierQuotiteService.
  ModifierChamp(ANumeroProfesseur, [&](TypeProfesseur& AProfesseur) {
    AProfesseur.QuotiteService = AQuotiteService;
    if (AProfesseur.QuotiteServiceRendu > AQuotiteService)
      AProfesseur.QuotiteServiceRendu = AQuotiteService;
  });
}

void TServiceProfesseur::AffecterApportHoraire(uint32_t ANumeroProfesseur,
                                               uint32_t ANumeroDiscipline,
                                               const TypeDuree& AApportHoraire) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  // The contribution lives in the link between teacher and discipline, so that row is found from
  // the pair and changed alone. The quota is up to the caller.
  const uint32_t lien = liens.RelationProfesseurDiscipline(ANumeroProfesseur, ANumeroDiscipline);
  ModifierChampService(*this, liens, lien, [&](TypeRelationProfesseurDiscipline& ALien) {
    ALien.ApportHoraire = AApportHoraire;
  });
}

void TServiceProfesseur::AjouterDisciplines(uint32_t ANumeroProfesseur,
                                            std::span<const uint32_t> ANumerosDisciplines,
                                            std::span<const TypeDuree> AApportsHoraires) {
  auto& disciplines = TableDeBase<TXiDiscipline>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // The two spans are read side by side, each discipline with the contribution at the same
    // index. Unequal lengths are refused before anything is added.
    if (ANumerosDisciplines.size() != AApportsHoraires.size())
      LeverModificationImpossible(TableDeBase<TXiProfesseur>(Base()));
    for (size_t indice = 0; indice < ANumerosDisciplines.size(); ++indice) {
      // An unknown discipline is passed over without an error, and the others are still added.
      if (!disciplines.ArticleExiste(ANumerosDisciplines[indice])) continue;
      uint32_t lien = 0;
      AjouterDiscipline(ANumeroProfesseur, ANumerosDisciplines[indice], AApportsHoraires[indice],
                        lien);
    }
    return {};
  });
}

// Makes the teacher's disciplines match the given list with as few changes as it can: what is not
// in the list is removed, what is there already gets its new contribution, the rest is added. With
// disciplines 3 and 5 held and 5 and 8 asked for, 3 is removed, 5 is updated and 8 is added. An
// empty list removes everything.
void TServiceProfesseur::SubstituerDisciplinesParDisciplineNumeros(
    uint32_t ANumeroProfesseur, std::span<const uint32_t> ANumerosDisciplines,
    std::span<const TypeDuree> AApportsHoraires, bool AMajQuotiteService) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  auto& disciplines = TableDeBase<TXiDiscipline>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // The spans go in pairs by index, so a difference in length is refused before any discipline
    // is removed.
    if (ANumerosDisciplines.size() != AApportsHoraires.size())
      LeverModificationImpossible(TableDeBase<TXiProfesseur>(Base()));
    // Taken before the removals and used again in the loop below to tell an update from an
    // addition. The removed disciplines still in it do no harm, since by definition they are not
    // in the requested list.
    const std::vector<uint32_t> actuelles = liens.DisciplinesDeProfesseur(ANumeroProfesseur);
    // Takes its list by value, which costs little for a span. That is why the vector is wrapped in
    // a span at its second use, rather than copied on every turn of the loop.
    const auto contient = [](auto AListe, uint32_t ADiscipline) {
      return std::find(AListe.begin(), AListe.end(), ADiscipline) != AListe.end();
    };
    std::vector<uint32_t> retirees;
    for (uint32_t discipline : actuelles)
      if (!contient(ANumerosDisciplines, discipline)) retirees.push_back(discipline);
    if (!retirees.empty()) OterDisciplines(ANumeroProfesseur, retirees, OOT_AnnulerSiErreur);
    for (size_t indice = 0; indice < ANumerosDisciplines.size(); ++indice) {
      const uint32_t discipline = ANumerosDisciplines[indice];
      // An unknown number is skipped quietly, as in AjouterDisciplines.
      if (!disciplines.ArticleExiste(discipline)) continue;
      // Updating keeps the existing link row, with its number, instead of deleting it and making
      // another.
      if (contient(std::span<const uint32_t>(actuelles), discipline)) {
        AffecterApportHoraire(ANumeroProfesseur, discipline, AApportsHoraires[indice]);
      } else {
        uint32_t lien = 0;
        AjouterDiscipline(ANumeroProfesseur, discipline, AApportsHoraires[indice], lien);
      }
    }
    // The total is read after the links have their final values. The call must be to
    // AffecterQuotiteService: ModifierQuotiteService itself calls this method for a teacher of one
    // discipline, so using it here would go round without end.
    if (AMajQuotiteService)
      AffecterQuotiteService(ANumeroProfesseur, liens.ApportHoraireTotal(ANumeroProfesseur));
    return {};
  });
}

TRef<IResultat> TServiceProfesseur::SubstituerDisciplinesParDisciplineNumerosTableau(
    std::span<const uint32_t> ANumerosProfesseurs, std::span<const uint32_t> ANumerosDisciplines,
    std::span<const TypeDuree> AApportsHoraires, bool AMajQuotiteService,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ANumerosProfesseurs, AOption, [&](uint32_t AProfesseur) {
    SubstituerDisciplinesParDisciplineNumeros(AProfesseur, ANumerosDisciplines, AApportsHoraires,
                                              AMajQuotiteService);
  });
}

void TServiceProfesseur::ModifierApportHoraireDiscipline(uint32_t ANumeroProfesseur,
                                                         uint32_t ANumeroDiscipline,
                                                         const TypeDuree& AApportHoraire) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  // Whether quota and contributions agree has to be settled before the change. Take contributions
  // of 10 and 8 hours: with a quota of 18, lowering 8 to 6 makes the quota 16; with a quota of 20
  // set by hand, it stays 20. A teacher without any link counts as in agreement.
  EnTransaction([&]() -> TRef<IResultat> {
    // The quota follows the contributions only when it was their sum.
    const bool enPhase =
        liens.RelationsDeProfesseur(ANumeroProfesseur).empty() ||
        Ligne(ANumeroProfesseur).QuotiteService == liens.ApportHoraireTotal(ANumeroProfesseur);
    AffecterApportHoraire(ANumeroProfesseur, ANumeroDiscipline, AApportHoraire);
    // The total is read again here and so includes the new contribution.
    if (enPhase)
      AffecterQuotiteService(ANumeroProfesseur, liens.ApportHoraireTotal(ANumeroProfesseur));
    return {};
  });
}

void TServiceProfesseur::OterDiscipline(uint32_t ANumeroProfesseur, uint32_t ANumeroDiscipline) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // Teacher and discipline are checked on their own first, so that a wrong number is reported
    // against the right table and not as a missing link.
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, false);
    TableDeBase<TXiDiscipline>(Base()).VerifierArticleExiste(ANumeroDiscipline, false);
    const uint32_t lien = liens.RelationProfesseurDiscipline(ANumeroProfesseur, ANumeroDiscipline);
    // No link between the two is an error and not a silent success. The call is written
    // calvane::Creer because, inside this class, plain Creer would mean the method that creates a
    // teacher.
    if (lien == 0 || !liens.ArticleExiste(lien))
      throw EResultat(TRef<IResultat>(
          calvane::Creer<TResultatBaseSuppressionImpossible>(std::string(liens.Classe().Nom))));
    // The link goes before the forecast is looked at. That second part runs when the base has the
    // forecast table and the teacher holds such needs; it shares the transaction, so the two stay
    // in step.
    liens.Supprimer(lien);
    // The forecast needs he held as a teacher of that discipline are to be given again.
    if (auto* previsions = TableDeBaseSiPresente<TXiRelationProfesseurPrevisionnel>(Base()))
      if (const std::vector<uint32_t> besoins =
              previsions->ProfesseursPrevDeProfProposeDansDiscipline(ANumeroDiscipline,
                                                                     ANumeroProfesseur, true);
          !besoins.empty())
        ServiceDe<IServiceProfesseurPrevisionnel>(*this)->ModifierEtatServiceEtProfsTableau(
            besoins, NonAttribue, ceInconnu, 0, 0, OOT_AnnulerSiErreur);
    return {};
  });
}

TRef<IResultat> TServiceProfesseur::OterDisciplineTableau(
    std::span<const uint32_t> ANumerosProfesseurs, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  // The array holds teachers, hence the teacher table, while the discipline is the same for all of
  // them. The deletion helper is used because a link row is being deleted.
  return SupprimerTableauService(
      ANumerosProfesseurs, AOption, TableDeBase<TXiProfesseur>(Base()),
      [&](uint32_t AProfesseur) { OterDiscipline(AProfesseur, ANumeroDiscipline); });
}

TRef<IResultat> TServiceProfesseur::OterDisciplines(uint32_t ANumeroProfesseur,
                                                    std::span<const uint32_t> ANumerosDisciplines,
                                                    TypeOptionOperationTableau AOption) {
  // An empty list is finished with at once and yields an empty result.
  if (ANumerosDisciplines.empty()) return {};
  // In contrast with OterDisciplineTableau, the teacher is fixed and the array holds disciplines,
  // so the numbers are matched with the discipline table.
  return SupprimerTableauService(
      ANumerosDisciplines, AOption, TableDeBase<TXiDiscipline>(Base()),
      [&](uint32_t ADiscipline) { OterDiscipline(ANumeroProfesseur, ADiscipline); });
}

void TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroProfesseur,
                                                const TypeDuree& AQuotiteService) {
  auto& liens = TableDeBase<TXiRelationProfesseurDiscipline>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // A teacher of one discipline gives it his whole quota.
    const std::vector<uint32_t> disciplines = liens.DisciplinesDeProfesseur(ANumeroProfesseur);
    // With a single discipline the quota and its contribution are one and the same figure: a
    // contribution of 15 hours and a new quota of 18 give 18 for both. The true makes the quota
    // follow the new total.
    if (disciplines.size() == 1) {
      const TypeDuree apports[] = {AQuotiteService};
      SubstituerDisciplinesParDisciplineNumeros(ANumeroProfesseur, disciplines, apports, true);
    } else {
      // With no discipline, or several, there is no telling how to share the quota out, so the
      // contributions stay as they are. Contributions of 10 and 5 with a new quota of 18 remain 10
      // and 5, and the quota no longer equals their sum.
      AffecterQuotiteService(ANumeroProfesseur, AQuotiteService);
    }
    return {};
  });
}

TRef<IResultat> TServiceProfesseur::ModifierQuotiteServiceTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TypeDuree& AQuotiteService,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierQuotiteService(AProfesseur, AQuotiteService);
  });
}

void TServiceProfesseur::ModifierVille(uint32_t ANumeroProfesseur, uint32_t ANumeroVille) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroVille = ANumeroVille; });
}

TRef<IResultat> TServiceProfesseur::ModifierVilleTableau(
    std::span<const uint32_t> ATableauProfesseur, uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseur, AOption,
                [&](uint32_t AProfesseur) { ModifierVille(AProfesseur, ANumeroVille); });
}

void TServiceProfesseur::ModifierPays(uint32_t ANumeroProfesseur, uint32_t ANumeroPays) {
  ModifierContact(ANumeroProfesseur,
                  [&](TypeCoordonnees& ACoordonnees) { ACoordonnees.NumeroPays = ANumeroPays; });
}

TRef<IResultat> TServiceProfesseur::ModifierPaysTableau(
    std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { ModifierPays(AProfesseur, ANumeroPays); });
}

void TServiceProfesseur::ModifierAutorisation(uint32_t ANumeroProfesseur,
                                              uint32_t ANumeroAutorisation) {
  // 0 takes the profile away and names no row, so it is not looked up. Any other number has to
  // exist.
  if (ANumeroAutorisation != 0)
    TableDeBase<TXiAutorisationProfesseur>(Base()).VerifierArticleExiste(ANumeroAutorisation,
                                                                         false);
  // The profile changes on the two initial teachers too.
  ModifierChampService(
      *this, TableDeBase<TXiProfesseur>(Base()), ANumeroProfesseur,
      [&](TypeProfesseur& AProfesseur) { AProfesseur.NumeroAutorisation = ANumeroAutorisation; },
      false);
}

TRef<IResultat> TServiceProfesseur::ModifierAutorisationTableau(
    std::span<const uint32_t> ATableauProfesseurs, uint32_t ANumeroAutorisationProfesseur,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierAutorisation(AProfesseur, ANumeroAutorisationProfesseur);
  });
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasseInternetTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TypeMotDePasseChiffre& AMotDePasseInternet,
    bool AMasquerLeMot, TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierMotDePasseInternet(AProfesseur, AMotDePasseInternet, AMasquerLeMot);
  });
}

TRef<IResultat> TServiceProfesseur::ModifierMotDePasseDalvarinTableau(
    std::span<const uint32_t> ATableauProfesseurs, const TypeMotDePasseChiffre& AMotDePasse,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    // The false stores the password as not masked, the array form having no parameter for it.
    ModifierMotDePasseDalvarin(AProfesseur, AMotDePasse, false);
  });
}

TRef<IResultat> TServiceProfesseur::InitialiserMotDePasseDalvarinTableau(
    std::span<const uint32_t> ATableauProfesseurs) {
  TypeMotDePasseChiffre vide;
  vide.Creer("");
  // The error option is fixed here, so the teachers after a refused one are still dealt with.
  return ModifierMotDePasseDalvarinTableau(ATableauProfesseurs, vide, OOT_ContinuerSiErreur);
}

// Timetable constraints.

void TServiceProfesseur::ModifierContrainte(
    uint32_t ANumeroProfesseur, const std::function<void(TypeContraintesProfesseur&)>& AChangement,
    bool AVerifierModifiable) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Two degrees of strictness. Normally the teacher's row must be open to change. With false, it
  // is enough that the teacher exists, and the empty teacher alone still goes through the check on
  // default rows; the half-board days use this.
  if (AVerifierModifiable)
    VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  else {
    professeurs.VerifierArticleExiste(ANumeroProfesseur, false);
    if (ANumeroProfesseur == professeurs.ProfesseurVide)
      VerifierArticleParDefaut(professeurs, ANumeroProfesseur);
  }
  // Read to find the number of the constraints row, which is the row that will be written. The
  // teacher's own row does not change.
  TypeProfesseur professeur;
  professeurs.LireArticle(ANumeroProfesseur, professeur);
  EnTransaction([&]() -> TRef<IResultat> {
    auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
    // A teacher without a valid constraints row is refused, not given one on the spot as
    // ModifierContact does for contact details. Creation provides the row, and
    // AffecterContraintesInitiales can supply a new one.
    if (professeur.NumeroContraintes == 0 ||
        !contraintes.ArticleExiste(professeur.NumeroContraintes))
      LeverModificationImpossible(contraintes);
    // The same strictness is carried over to the constraints row, so a change allowed on the
    // teacher is not stopped there by a stricter check.
    ModifierChampService(*this, contraintes, professeur.NumeroContraintes, AChangement,
                         AVerifierModifiable);
    return {};
  });
}

// Writes a constraint's setter and its array form. Changement is a statement or a block that uses
// AContraintes and AValeur by those names. The preprocessor splits arguments at commas, so a comma
// in the block has to stand inside parentheses, as in the calls to the Borner functions.
#define CALVANE_CONTRAINTE_PROFESSEUR(Methode, Type, Changement)                      \
  void TServiceProfesseur::Methode(uint32_t ANumeroProfesseur, Type AValeur) {        \
    ModifierContrainte(ANumeroProfesseur,                                             \
                       [&](TypeContraintesProfesseur& AContraintes) { Changement; }); \
  }                                                                                   \
  TRef<IResultat> TServiceProfesseur::Methode##Tableau(                               \
      std::span<const uint32_t> ATableauProfesseurs, Type AValeur,                    \
      TypeOptionOperationTableau AOption) {                                           \
    return Jumeau(ATableauProfesseurs, AOption,                                       \
                  [&](uint32_t AProfesseur) { Methode(AProfesseur, AValeur); });      \
  }

// Among the setters made here, the daily and half-day limits keep one rule from both sides. With a
// morning limit of 4, a daily limit of 3 brings the morning down to 3; with a daily limit of 3,
// asking for a morning of 5 stores 3. When the daily limit is 0, the 5 is stored as asked. The
// shortened days and hours are assigned first and then brought within the grid by the Borner
// functions.
CALVANE_CONTRAINTE_PROFESSEUR(ModifierTravailEnDemiJournee, bool,
                              AContraintes.TravailEnDemiJournee = AValeur)
// A daily limit lowers the half-day limits above it; 0 is no limit and caps nothing.
CALVANE_CONTRAINTE_PROFESSEUR(ModifierMaxHeuresParJour, uint32_t, {
  AContraintes.MaxHeuresParJour = AValeur;
  if (AValeur != 0 && AValeur < AContraintes.MaxHeuresMatin) AContraintes.MaxHeuresMatin = AValeur;
  if (AValeur != 0 && AValeur < AContraintes.MaxHeuresApresMidi)
    AContraintes.MaxHeuresApresMidi = AValeur;
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierMaxHeuresMatin, uint32_t, {
  const uint32_t jour = AContraintes.MaxHeuresParJour;
  AContraintes.MaxHeuresMatin = jour != 0 && jour < AValeur ? jour : AValeur;
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierMaxHeuresApresMidi, uint32_t, {
  const uint32_t jour = AContraintes.MaxHeuresParJour;
  AContraintes.MaxHeuresApresMidi = jour != 0 && jour < AValeur ? jour : AValeur;
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierMaxMatinsTravailles, uint32_t,
                              AContraintes.MaxMatinsTravailles = AValeur)
CALVANE_CONTRAINTE_PROFESSEUR(ModifierMaxApresMidisTravailles, uint32_t,
                              AContraintes.MaxApresMidisTravailles = AValeur)
CALVANE_CONTRAINTE_PROFESSEUR(ModifierJoursLibresGarantis, uint32_t,
                              AContraintes.JoursLibresGarantis = AValeur)
CALVANE_CONTRAINTE_PROFESSEUR(ModifierDemiJoursLibresGarantis, uint32_t,
                              AContraintes.DemiJoursLibresGarantis = AValeur)
CALVANE_CONTRAINTE_PROFESSEUR(ModifierJoursEcourtesMatin, uint32_t, {
  AContraintes.JoursEcourtesAuPlusTotGarantis = AValeur;
  BornerJoursEcourtes(Base(), AContraintes.JoursEcourtesAuPlusTotGarantis);
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierHeuresEcourteesMatin, uint32_t, {
  AContraintes.NombreHeuresEcourteesAuPlusTot = AValeur;
  BornerHeuresEcourtees(Base(), AContraintes.NombreHeuresEcourteesAuPlusTot);
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierJoursEcourtesApresMidi, uint32_t, {
  AContraintes.JoursEcourtesAuPlusTardGarantis = AValeur;
  BornerJoursEcourtes(Base(), AContraintes.JoursEcourtesAuPlusTardGarantis);
})
CALVANE_CONTRAINTE_PROFESSEUR(ModifierHeuresEcourteesApresMidi, uint32_t, {
  AContraintes.NombreHeuresEcourteesAuPlusTard = AValeur;
  BornerHeuresEcourtees(Base(), AContraintes.NombreHeuresEcourteesAuPlusTard);
})

#undef CALVANE_CONTRAINTE_PROFESSEUR

void TServiceProfesseur::ModifierJoursConcernesDemiPension(
    uint32_t ANumeroProfesseur, TypeJoursSemaine AJoursConcernesDemiPension) {
  // Passes false at the end, the lighter check of ModifierContrainte, so the half-board days can
  // be changed where other constraints would be refused.
  ModifierContrainte(
      ANumeroProfesseur,
      [&](TypeContraintesProfesseur& AContraintes) {
        AContraintes.JoursConcernesDemiPension = AJoursConcernesDemiPension;
      },
      false);
}

TRef<IResultat> TServiceProfesseur::ModifierJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeJoursSemaine AJoursConcernesDemiPension,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    ModifierJoursConcernesDemiPension(AProfesseur, AJoursConcernesDemiPension);
  });
}

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(
    uint32_t ANumeroProfesseur, TypeJoursSemaine AJours, bool AAjout) {
  // Changes some days and leaves the others, where ModifierJoursConcernesDemiPension replaces the
  // whole set.
  ModifierContrainte(
      ANumeroProfesseur,
      [&](TypeContraintesProfesseur& AContraintes) {
        // The days are bits. With 0b0011 stored and 0b0110 passed, adding gives 0b0111 and
        // removing gives 0b0001. Adding a day already there, or removing one that is not, changes
        // nothing.
        AContraintes.JoursConcernesDemiPension = static_cast<TypeJoursSemaine>(
            AAjout ? (AContraintes.JoursConcernesDemiPension | AJours)
                   : (AContraintes.JoursConcernesDemiPension & ~AJours));
      },
      false);
}

TRef<IResultat> TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeJoursSemaine AJours, bool AAjout,
    TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption, [&](uint32_t AProfesseur) {
    AjouterOuRetirerJoursDansJoursConcernesDemiPension(AProfesseur, AJours, AAjout);
  });
}

TRef<IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) {
  // Sorted and stripped of duplicates, so that a teacher listed twice is handled once and a single
  // removal takes him out for good.
  std::vector<uint32_t> restants(ATableauProfesseurs.begin(), ATableauProfesseurs.end());
  std::sort(restants.begin(), restants.end());
  restants.erase(std::unique(restants.begin(), restants.end()), restants.end());
  auto& contraintes = TableDeBase<TXiContraintesProfesseur>(Base());
  // The initial values are read from a new record of the constraints table, which is never created
  // as a row. A change to the table's defaults is therefore followed here without any edit.
  const TypeContraintesProfesseur initiales = contraintes.NouvelArticle();
  const TRef<TResultatBaseModificationTableauPartielle> collecteur =
      calvane::Creer<TResultatBaseModificationTableauPartielle>();
  // The partial results concern teachers, so the collector is tied to the teacher table even
  // though the values lie in the constraints table.
  collecteur->FixerTable(&TableDeBase<TXiProfesseur>(Base()));
  // Every group runs with this option, whatever the caller asked for, so that one refused teacher
  // does not stop the others. The caller's own option is applied once, at the very end.
  constexpr TypeOptionOperationTableau toujours = OOT_ContinuerSiErreurRetourSucces;
  // Group by group, a teacher refused by one group is left out of the later ones.
  const std::function<TRef<IResultat>(std::span<const uint32_t>)> etapes[] = {
      [&](auto AProfs) {
        return ModifierHeuresEcourteesApresMidiTableau(
            AProfs, initiales.NombreHeuresEcourteesAuPlusTard, toujours);
      },
      [&](auto AProfs) {
        return ModifierJoursEcourtesApresMidiTableau(
            AProfs, initiales.JoursEcourtesAuPlusTardGarantis, toujours);
      },
      [&](auto AProfs) {
        return ModifierHeuresEcourteesMatinTableau(AProfs, initiales.NombreHeuresEcourteesAuPlusTot,
                                                   toujours);
      },
      [&](auto AProfs) {
        return ModifierJoursEcourtesMatinTableau(AProfs, initiales.JoursEcourtesAuPlusTotGarantis,
                                                 toujours);
      },
      [&](auto AProfs) {
        return ModifierJoursLibresGarantisTableau(AProfs, initiales.JoursLibresGarantis, toujours);
      },
      [&](auto AProfs) {
        return ModifierDemiJoursLibresGarantisTableau(AProfs, initiales.DemiJoursLibresGarantis,
                                                      toujours);
      },
      [&](auto AProfs) {
        return ModifierMaxApresMidisTravaillesTableau(AProfs, initiales.MaxApresMidisTravailles,
                                                      toujours);
      },
      [&](auto AProfs) {
        return ModifierMaxMatinsTravaillesTableau(AProfs, initiales.MaxMatinsTravailles, toujours);
      },
      [&](auto AProfs) {
        return ModifierMaxHeuresApresMidiTableau(AProfs, initiales.MaxHeuresApresMidi, toujours);
      },
      [&](auto AProfs) {
        return ModifierMaxHeuresMatinTableau(AProfs, initiales.MaxHeuresMatin, toujours);
      },
      [&](auto AProfs) {
        return ModifierMaxHeuresParJourTableau(AProfs, initiales.MaxHeuresParJour, toujours);
      },
      [&](auto AProfs) {
        return ModifierTravailEnDemiJourneeTableau(AProfs, initiales.TravailEnDemiJournee,
                                                   toujours);
      },
      [&](auto AProfs) {
        return ModifierJoursConcernesDemiPensionTableau(AProfs, initiales.JoursConcernesDemiPension,
                                                        toujours);
      },
  };
  // One transaction for all the groups, each of which opens others inside it.
  EnTransaction([&]() -> TRef<IResultat> {
    for (const auto& etape : etapes) {
      // With teachers 4, 7 and 9, if the first group refuses 7, the second receives 4 and 9. What
      // earlier groups changed for a teacher refused later is not put back by this loop.
      const TRef<IResultat> resultat = etape(restants);
      // The list may be shortened here because the group has finished with the span it was given
      // over it.
      for (uint32_t refuse : ArticlesEnErreurDeResultat(resultat))
        restants.erase(std::remove(restants.begin(), restants.end(), refuse), restants.end());
      if (resultat) collecteur->AjouterResultat(resultat);
    }
    return {};
  });
  // Turns what was gathered from the groups into the answer that AOption calls for.
  return collecteur->ResultatFinal(AOption);
}

// Login accounts.

TDateTime TServiceProfesseur::Maintenant() const {
  // The clock of the service, which FMaintenant replaces when it is set. Password dates and the
  // age of failed attempts both come from it, so replacing it moves them together.
  return FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
}

// Returns a copy. Changing it has no effect until it is written back with Modifier, and it is out
// of date as soon as another call writes the same row, so it has to be read again after such a
// call.
TypeProfesseur TServiceProfesseur::Ligne(uint32_t ANumeroProfesseur) const {
  TypeProfesseur professeur;
  TableDeBase<TXiProfesseur>(Base()).LireArticle(ANumeroProfesseur, professeur);
  return professeur;
}

// Finds the account of one kind through the teacher's field for it, and throws if there is none.
// Callers can use the number they get without testing it.
uint32_t TServiceProfesseur::CompteExistant(const TypeProfesseur& AProfesseur,
                                            TypeGenreAuthentifiant AGenre) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  uint32_t compte = 0;
  switch (AGenre) {
    case GAut_Morvex:
      compte = AProfesseur.NumeroAuthentifiant;
      break;
    case GAut_ENT:
      compte = AProfesseur.NumeroAuthentifiantENT;
      break;
    case GAut_CAS:
      compte = AProfesseur.NumeroAuthentifiantCAS;
      break;
    case GAut_Dalvarin:
      compte = AProfesseur.NumeroAuthentifiantDalvarin;
      break;
    case GAut_IManuel:
      compte = AProfesseur.NumeroAuthentifiantIManuel;
      break;
    case GAut_ImportENT:
      compte = AProfesseur.NumeroAuthentifiantImportENT;
      break;
  }
  // Covers a field at 0, a number whose row is gone, and a kind that the switch does not list,
  // which leaves the number at 0.
  if (compte == 0 || !comptes.ArticleExiste(compte)) LeverModificationImpossible(comptes);
  return compte;
}

// Replaces the content of an account while keeping the row. The caller's record is modified on the
// way.
void TServiceProfesseur::RemplacerCompte(uint32_t ACompte, TypeAuthentifiant& AAuthentifiant,
                                         bool AActualiserDate) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  // The stored Ident is put in the record first, so that the account keeps its identity whatever
  // the caller supplied.
  AAuthentifiant.Ident = comptes.Donnees(ACompte).Ident;
  // When the date is not refreshed, the one in the caller's record is stored, not the one the
  // account had.
  if (AActualiserDate) AAuthentifiant.DateModifMDP = Maintenant();
  comptes.Modifier(ACompte, AAuthentifiant);
}

// Changes the login alone, leaving password and dates in place. It does not look for other users
// of that login; a caller that needs this runs VerifierLoginLibre first.
void TServiceProfesseur::ChangerLogin(uint32_t ACompte, const TypeLoginChiffre& ALogin) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  ModifierChampService(
      *this, comptes, ACompte, [&](TypeAuthentifiant& ACompteLu) { ACompteLu.Login = ALogin; },
      true);
}

void TServiceProfesseur::VerifierLoginLibre(uint32_t ANumeroProfesseur,
                                            const TypeLoginChiffre& ALogin) {
  // Any number of teachers may be without a login, so an empty one is not treated as taken.
  if (ALogin.FValeurChiffree.empty()) return;
  // The teacher's number is passed so that his own login does not count against him: saving it
  // unchanged is allowed.
  if (RequetesComptes().LoginUtiliseParAutre(ALogin, GAut_Morvex, ANumeroProfesseur))
    LeverLoginDejaUtilise();
}

void TServiceProfesseur::ChangerMotDePasse(uint32_t ACompte,
                                           const TypeMotDePasseChiffre& AMotDePasse,
                                           bool AMasquerLeMot) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  ModifierChampService(
      *this, comptes, ACompte,
      [&](TypeAuthentifiant& ACompteLu) {
        ACompteLu.MotDePasse = AMotDePasse;
        // The digest was made from the former password and would no longer agree with the new one,
        // so it is cleared in the same write.
        ACompteLu.MD5MotDePasse = TypeEmpreinteMotDePasse{};
        ACompteLu.DateModifMDP = Maintenant();
        ACompteLu.MasquerMDP = AMasquerLeMot;
      },
      true);
}

// Makes an account for a teacher who has none of that kind. The password stays at the table's
// initial value, and the caller must write the returned number in the teacher's row.
uint32_t TServiceProfesseur::CreerCompteDeLogin(TypeGenreAuthentifiant AGenre,
                                                const TypeLoginChiffre& ALogin) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  TypeAuthentifiant compte = comptes.NouvelArticle();
  compte.GenreConnexion = GConnex_PersonnelProfs;
  compte.GenreAuthentifiant = AGenre;
  compte.Login = ALogin;
  return comptes.Creer(compte);
}

void TServiceProfesseur::CreerAuthentifiantDeGenre(TypeProfesseur& AProfesseur,
                                                   TypeGenreAuthentifiant AGenre) {
  // No default account is made for CAS. Going back to the initial state just means having none,
  // and SupprimerCompteCAS relies on this to detach the account.
  if (AGenre == GAut_CAS) {
    AProfesseur.NumeroAuthentifiantCAS = 0;
    return;
  }
  TRequetesAuthentifiantProfesseur requetes = RequetesComptes();
  const uint32_t compte =
      requetes.CreerCompteParDefaut(AProfesseur.Nom, AProfesseur.Prenom, AGenre);
  // The textbook and ENT-import accounts go to their own fields too, so that no account is made
  // that no row names.
  uint32_t TypeProfesseur::*const champs[] = {
      &TypeProfesseur::NumeroAuthentifiant,        &TypeProfesseur::NumeroAuthentifiantENT,
      &TypeProfesseur::NumeroAuthentifiantCAS,     &TypeProfesseur::NumeroAuthentifiantDalvarin,
      &TypeProfesseur::NumeroAuthentifiantIManuel, &TypeProfesseur::NumeroAuthentifiantImportENT};
  // The kind serves as an index, so the fields above must stand in the order of the values of
  // TypeGenreAuthentifiant, starting at 0. The CAS entry is not reached, because of the early
  // return, but it must stay: without it the kinds after it would write to the wrong fields. A new
  // kind needs an entry at its own place.
  AProfesseur.*champs[AGenre] = compte;
}

void TServiceProfesseur::SupprimerCompteCAS(uint32_t ANumeroProfesseur) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  const uint32_t cas = Ligne(ANumeroProfesseur).NumeroAuthentifiantCAS;
  // Nothing to remove is a normal case and not an error, so callers need not test for it.
  if (cas == 0 || !comptes.ArticleExiste(cas)) return;
  // The teacher's field is set to 0 before the account is deleted, so that no moment exists when
  // the row names a missing account. The two writes are held together by the transaction that the
  // callers open.
  AffecterAuthentifiantInitialDeGenre(ANumeroProfesseur, GAut_CAS);
  comptes.Supprimer(cas);
}

// Writes the teacher's field and, except for CAS, creates a default account for it. The account
// the field named before is not deleted by this method.
void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(
    uint32_t ANumeroProfesseur, TypeGenreAuthentifiant AGenreAuthentifiant) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur;
    professeurs.LireArticle(ANumeroProfesseur, professeur);
    CreerAuthentifiantDeGenre(professeur, AGenreAuthentifiant);
    professeurs.Modifier(ANumeroProfesseur, professeur);
    return {};
  });
}

void TServiceProfesseur::ModifierLoginInternet(uint32_t ANumeroProfesseur,
                                               const TypeLoginChiffre& ALogin) {
  // The account is looked up before the login is checked, so a teacher without an account is
  // refused for that reason first.
  const uint32_t compte = CompteExistant(Ligne(ANumeroProfesseur), GAut_Morvex);
  VerifierLoginLibre(ANumeroProfesseur, ALogin);
  ChangerLogin(compte, ALogin);
}

void TServiceProfesseur::ModifierMotDePasseInternet(
    uint32_t ANumeroProfesseur, const TypeMotDePasseChiffre& AMotDePasseInternet,
    bool AMasquerLeMot) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The existing account is required; a password alone does not create one.
    ChangerMotDePasse(CompteExistant(Ligne(ANumeroProfesseur), GAut_Morvex), AMotDePasseInternet,
                      AMasquerLeMot);
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiant(uint32_t ANumeroProfesseur,
                                               TypeAuthentifiant& AAuthentifiant,
                                               bool AActualiserDate) {
  EnTransaction([&]() -> TRef<IResultat> {
    // This copy is also used for the write at the end. That is sound because the calls in between
    // write the accounts table and not the teacher's row.
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    const uint32_t compte = CompteExistant(professeur, GAut_Morvex);
    // Has to come before the replacement, which writes the login together with the rest of the
    // record without any check.
    VerifierLoginLibre(ANumeroProfesseur, AAuthentifiant.Login);
    RemplacerCompte(compte, AAuthentifiant, AActualiserDate);
    // A new password starts a new count of failed attempts; the days' counts stay.
    if (AActualiserDate) {
      // Slot 10 is the running total, and slots 0 to 9 hold the counts of the last ten days, 0
      // being today.
      professeur.TentativeConnexionCompteAvecEchec[10] = 0;
      TableDeBase<TXiProfesseur>(Base()).Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiantENT(uint32_t ANumeroProfesseur,
                                                  TypeAuthentifiant& AAuthentifiantENT,
                                                  bool AActualiserDate) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Found first, so that a teacher without an ENT account is refused before his CAS account is
    // removed.
    const uint32_t ent = CompteExistant(Ligne(ANumeroProfesseur), GAut_ENT);
    // A change of the ENT account makes the CAS account go. This rewrites the teacher's row, but
    // the number in ent remains good, as only the CAS field is altered.
    SupprimerCompteCAS(ANumeroProfesseur);
    RemplacerCompte(ent, AAuthentifiantENT, AActualiserDate);
    return {};
  });
}

void TServiceProfesseur::ModifierLoginENT(uint32_t ANumeroProfesseur,
                                          const TypeLoginChiffre& ALogin) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Same order as in ModifierAuthentifiantENT: make sure of the ENT account, drop the CAS one,
    // then write.
    const uint32_t ent = CompteExistant(Ligne(ANumeroProfesseur), GAut_ENT);
    SupprimerCompteCAS(ANumeroProfesseur);
    ChangerLogin(ent, ALogin);
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiantCAS(uint32_t ANumeroProfesseur,
                                                  TypeAuthentifiant& AAuthentifiantCAS,
                                                  bool AActualiserDate) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    // Unlike the Morvex, ENT and Dalvarin accounts, which must exist beforehand, a CAS account is
    // created when the teacher has none or when the one he names is gone.
    if (professeur.NumeroAuthentifiantCAS != 0 &&
        comptes.ArticleExiste(professeur.NumeroAuthentifiantCAS)) {
      RemplacerCompte(professeur.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate);
    } else {
      // The record may come from another account. Clearing its Ident keeps the new row from
      // claiming that account's identity.
      AAuthentifiantCAS.Ident = 0;
      professeur.NumeroAuthentifiantCAS = comptes.Creer(AAuthentifiantCAS);
      TableDeBase<TXiProfesseur>(Base()).Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierLoginCAS(uint32_t ANumeroProfesseur,
                                          const TypeLoginChiffre& ALoginCAS) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Checked at the start for both cases. Changing an existing account does not write the teacher's
  // row, so nothing later would test it.
  VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    if (professeur.NumeroAuthentifiantCAS != 0 &&
        comptes.ArticleExiste(professeur.NumeroAuthentifiantCAS)) {
      ChangerLogin(professeur.NumeroAuthentifiantCAS, ALoginCAS);
    } else {
      // When there is no account to change, one is made holding just the login, and the teacher's
      // row is written so that it names it.
      professeur.NumeroAuthentifiantCAS = CreerCompteDeLogin(GAut_CAS, ALoginCAS);
      professeurs.Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiantIManuel(uint32_t ANumeroProfesseur,
                                                      const TypeLoginChiffre& ALoginIManuel) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Follows the same course as ModifierLoginCAS: the teacher is checked first, then the login is
  // changed or an account is made to hold it.
  VerifierArticleModifiable(*this, professeurs, ANumeroProfesseur);
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    if (professeur.NumeroAuthentifiantIManuel != 0 &&
        comptes.ArticleExiste(professeur.NumeroAuthentifiantIManuel)) {
      ChangerLogin(professeur.NumeroAuthentifiantIManuel, ALoginIManuel);
    } else {
      // Without the write that follows, the account would exist with no teacher naming it.
      professeur.NumeroAuthentifiantIManuel = CreerCompteDeLogin(GAut_IManuel, ALoginIManuel);
      professeurs.Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiantDalvarin(uint32_t ANumeroProfesseur,
                                                       TypeAuthentifiant& AAuthentifiantDalvarin,
                                                       bool AActualiserDate) {
  EnTransaction([&]() -> TRef<IResultat> {
    // The account must exist already, and its whole content is replaced. No check for a login in
    // use is made for this kind.
    RemplacerCompte(CompteExistant(Ligne(ANumeroProfesseur), GAut_Dalvarin), AAuthentifiantDalvarin,
                    AActualiserDate);
    return {};
  });
}

void TServiceProfesseur::ModifierAuthentifiantImportENT(uint32_t ANumeroProfesseur,
                                                        TypeAuthentifiant& AAuthentifiantImportENT,
                                                        bool AActualiserDate) {
  auto& comptes = TableDeBase<TXiAuthentifiant>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    // Imposed on the caller's record for both branches, so an imported account is of the right
    // kind and not masked, whatever the record said.
    AAuthentifiantImportENT.GenreConnexion = GConnex_PersonnelProfs;
    AAuthentifiantImportENT.GenreAuthentifiant = GAut_ImportENT;
    AAuthentifiantImportENT.MasquerMDP = false;
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    if (professeur.NumeroAuthentifiantImportENT != 0 &&
        comptes.ArticleExiste(professeur.NumeroAuthentifiantImportENT)) {
      RemplacerCompte(professeur.NumeroAuthentifiantImportENT, AAuthentifiantImportENT,
                      AActualiserDate);
    } else {
      // As for CAS, a record that becomes a new row must not bring an Ident with it.
      AAuthentifiantImportENT.Ident = 0;
      professeur.NumeroAuthentifiantImportENT = comptes.Creer(AAuthentifiantImportENT);
      TableDeBase<TXiProfesseur>(Base()).Modifier(ANumeroProfesseur, professeur);
    }
    return {};
  });
}

void TServiceProfesseur::ModifierMotDePasseDalvarin(uint32_t ANumeroProfesseur,
                                                    const TypeMotDePasseChiffre& AMotDePasse,
                                                    bool AMasquerLeMot) {
  // Looked up before the transaction opens, so a teacher without this account is refused with
  // nothing begun.
  const uint32_t compte = CompteExistant(Ligne(ANumeroProfesseur), GAut_Dalvarin);
  EnTransaction([&]() -> TRef<IResultat> {
    ChangerMotDePasse(compte, AMotDePasse, AMasquerLeMot);
    return {};
  });
}

void TServiceProfesseur::ModifierDateDerniereModificationMotDePasseInternet(
    uint32_t ANumeroProfesseur, TDateTime ADateDerniereModificationMotDePasse) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeProfesseur professeur = Ligne(ANumeroProfesseur);
    // Changes the date alone; password, login and mask stay as they are.
    ModifierChampService(
        *this, TableDeBase<TXiAuthentifiant>(Base()), CompteExistant(professeur, GAut_Morvex),
        [&](TypeAuthentifiant& ACompte) {
          ACompte.DateModifMDP = ADateDerniereModificationMotDePasse;
        },
        true);
    // The date stands for a change of password, so the running total of failures starts again, as
    // in ModifierAuthentifiant. The ten daily counts remain.
    professeur.TentativeConnexionCompteAvecEchec[10] = 0;
    TableDeBase<TXiProfesseur>(Base()).Modifier(ANumeroProfesseur, professeur);
    return {};
  });
}

void TServiceProfesseur::ModifierDateDerniereConnexionInternet(uint32_t ANumeroProfesseur,
                                                               TDateTime ADate) {
  // ParametresInternet starts with the date of the last connection, on 19 characters, and goes on
  // with other settings. This method replaces the date and keeps the settings where they are.
  constexpr size_t kLongueurDate = 19;
  std::string texte = THttpChaine::TDateTimeToString(true, ADate);
  // A shorter text is filled up with spaces: 10 characters get 9 more. Otherwise the settings
  // would move forward and be read from the wrong place.
  if (texte.size() < kLongueurDate) texte.append(kLongueurDate - texte.size(), ' ');
  // Binding the reference to a member of the returned record keeps that whole temporary alive to
  // the end of the function, so the text can still be read on the next line.
  const std::string& actuels = Ligne(ANumeroProfesseur).ParametresInternet;
  // With 25 characters stored, the last 6 are carried over. With 19 or fewer there is nothing
  // after the date.
  if (actuels.size() > kLongueurDate) texte += actuels.substr(kLongueurDate);
  ModifierParametresInternet(ANumeroProfesseur, texte);
}

// Records one failed attempt in a sliding window of ten days plus a running total. The window is
// first moved by the whole days between the given date and now, then today's slot and the total go
// up by one.
void TServiceProfesseur::ModifierDateDerniereTentativeConnexionCompteAvecEchec(
    uint32_t ANumeroProfesseur, TDateTime ADateDerniereTentative) {
  constexpr size_t kJours = 10;
  constexpr uint16_t kMaximum = 65535;
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  TypeProfesseur professeur = Ligne(ANumeroProfesseur);
  // A reference into the local copy; the table sees the new counts when the record is written at
  // the end.
  auto& compteurs = professeur.TentativeConnexionCompteAvecEchec;
  // A date later than now counts as today.
  const double ecart = Maintenant() - ADateDerniereTentative;
  // Dates are counted in days, so 2.7 days give 2 and 12.4 days give 10. The limit is applied
  // before the conversion, which keeps a very large gap from overflowing the integer.
  const size_t jours = ecart <= 0 ? 0 : static_cast<size_t>(std::min(std::floor(ecart), 10.0));
  // Every daily count is older than the window, so the ten are cleared. The fill stops short of
  // slot 10, whose total does not depend on the days.
  if (jours >= kJours) {
    std::fill(std::begin(compteurs), std::begin(compteurs) + kJours, 0);
  } else if (jours > 0) {
    // With a gap of 3, slot 9 takes slot 6 and so on down to slot 3, which takes slot 0; then
    // slots 0 to 2 are cleared. Going downwards reads each count before it is overwritten. The
    // loop needs a gap of at least 1: with 0 the unsigned index would pass below zero and wrap
    // round.
    for (size_t jour = kJours - 1; jour >= jours; --jour) compteurs[jour] = compteurs[jour - jours];
    std::fill(std::begin(compteurs), std::begin(compteurs) + jours, 0);
  }
  // The counts stop at the largest a Word holds rather than start again from 0.
  for (const size_t compteur : {size_t{0}, kJours})
    if (compteurs[compteur] < kMaximum) ++compteurs[compteur];
  professeur.DateDerniereTentativeAuthentification = ADateDerniereTentative;
  professeurs.Modifier(ANumeroProfesseur, professeur);
}

// Photos.

namespace {

// The external files' kind that holds people's photos.
constexpr uint32_t kGenreFichierPhoto = 10;

}  // namespace

void TServiceProfesseur::AffecterPhoto(uint32_t ANumeroProfesseur, TFluxSerialisable* AStream) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // An unknown teacher is ignored without an error.
  if (!professeurs.ArticleExiste(ANumeroProfesseur)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The old file goes first: the new one takes the same name.
    if (professeurs.Donnees(ANumeroProfesseur).NumeroFichierExternePhoto != 0) {
      // The deletion goes through the teacher service that the base lists, when it lists one, and
      // falls back on this object's own method.
      if (const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&Base()))
        service->SupprimerPhoto(ANumeroProfesseur);
      else
        SupprimerPhoto(ANumeroProfesseur);
    }
    // Read after the deletion, as a copy taken before it would bring the old state of the row back
    // when written.
    TypeProfesseur professeur = professeurs.Donnees(ANumeroProfesseur);
    // Stays 0 if the base lists no file service, so the teacher is then saved without a photo.
    // Otherwise CreerFichier fills it in. The file is named after the Ident, for instance 42.jpg
    // in the ENSEIGNANTS folder for Ident 42, and a null stream gives an empty content.
    professeur.NumeroFichierExternePhoto = 0;
    if (const TRef<IServiceFichierExterne> fichiers =
            ServiceDeBase<IServiceFichierExterne>(&Base()))
      fichiers->CreerFichier("ENSEIGNANTS\\" + std::to_string(professeur.Ident) + ".jpg",
                             kGenreFichierPhoto,
                             AStream ? std::string(AStream->Octets()) : std::string(),
                             professeur.NumeroFichierExternePhoto);
    professeurs.Modifier(ANumeroProfesseur, professeur);
    return {};
  });
}

void TServiceProfesseur::SupprimerPhoto(uint32_t ANumeroProfesseur) {
  auto& professeurs = TableDeBase<TXiProfesseur>(Base());
  // Tested before the transaction, so a teacher who is unknown or has no photo costs no write.
  if (!professeurs.ArticleExiste(ANumeroProfesseur) ||
      professeurs.Donnees(ANumeroProfesseur).NumeroFichierExternePhoto == 0)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    EnleverPhotoIndividu(Base(), professeurs, ANumeroProfesseur);
    return {};
  });
}

TRef<IResultat> TServiceProfesseur::SupprimerPhotoPourTableau(
    std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) {
  return Jumeau(ATableauProfesseurs, AOption,
                [&](uint32_t AProfesseur) { SupprimerPhoto(AProfesseur); });
}

void TServiceProfesseur::LirePhoto(uint32_t ANumeroProfesseur, std::vector<uint8_t>& AStreamPhoto) {
  const std::optional<std::string> photo =
      LirePhotoIndividu(Base(), GI_Professeur, ANumeroProfesseur);
  // Cleared first, so that a teacher without a photo gives an empty stream and not whatever the
  // caller's vector held before.
  AStreamPhoto.clear();
  if (photo) AStreamPhoto.assign(photo->begin(), photo->end());
}

void TServiceProfesseur::LirePhotos(const std::vector<uint32_t>& ANumerosProfesseurs,
                                    std::vector<uint8_t>& AStreamPhotos) {
  // Replaces the caller's vector with a single block of bytes for the whole list; how the photos
  // are laid out in it is decided by LirePhotosIndividus.
  AStreamPhotos = LirePhotosIndividus(Base(), GI_Professeur, ANumerosProfesseurs);
}

// Describes to the invocation layer which parameters are row numbers, arrays of them or whole
// records. It works from the parameters' names, so a name has to mean the same thing in every
// method, apart from the exception handled below.
void TServiceProfesseur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProfesseur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* professeurs = &TableDeBase<TXiProfesseur>(base);
  // Each parameter naming a row of another table, whatever the method: row numbers are local to
  // each copy of a base, so across a link they travel as the rows' Idents.
  const std::pair<std::string_view, const TXiClientServeur_*> references[] = {
      {"ANumeroCoordonnees", TableDeBaseSiPresente<TXiCoordonnees>(base)},
      {"ANumeroCivilite", TableDeBaseSiPresente<TXiCivilite>(base)},
      {"ANumeroStatut", TableDeBaseSiPresente<TXiStatut>(base)},
      {"ANumeroVille", TableDeBaseSiPresente<TXiVille>(base)},
      {"ANumeroVilleNaissance", TableDeBaseSiPresente<TXiVille>(base)},
      {"ANumeroPays", TableDeBaseSiPresente<TXiPays>(base)},
      {"ANumeroInspecteur", TableDeBaseSiPresente<TXiInspecteurPedagogique>(base)},
      {"ANumeroMatierePref", TableDeBaseSiPresente<TXiMatiere>(base)},
      {"ANumeroMatiere", TableDeBaseSiPresente<TXiMatiere>(base)},
      {"ANumeroAutorisation", TableDeBaseSiPresente<TXiAutorisationProfesseur>(base)},
      {"ANumeroAutorisationProfesseur", TableDeBaseSiPresente<TXiAutorisationProfesseur>(base)},
      {"ANumeroSallePreferentielle", TableDeBaseSiPresente<TXiSalle>(base)},
      {"ANumeroGrade", TableDeBaseSiPresente<TXiGrade>(base)},
      {"ANumeroModaliteAffectation", TableDeBaseSiPresente<TXiModaliteAffectation>(base)},
      {"ANumeroModaliteService", TableDeBaseSiPresente<TXiModaliteService>(base)},
      {"ANumeroFonctionProf", TableDeBaseSiPresente<TXiFonctionProf>(base)},
      {"ANumeroNatureSupport", TableDeBaseSiPresente<TXiNatureSupport>(base)},
      {"ANumeroDiscipline", TableDeBaseSiPresente<TXiDiscipline>(base)},
      {"ANumeroDisciplineRecrut", TableDeBaseSiPresente<TXiDiscipline>(base)},
  };
  // Goes through the interface's own table of methods, so a new method that uses the known
  // parameter names is covered with no change here. A parameter with a new name that refers to a
  // row has to be added to the list above.
  for (const TMethodeTable& methode : IServiceProfesseur::Table().Methodes) {
    for (const TParametreTable& parametre : methode.Parametres) {
      // The first match wins. Arrays are declared under their name followed by .Elements, since
      // the numbers are in the elements. ANumeroCree is a teacher everywhere but in
      // AjouterDiscipline, where it is the link just made. A name that matches nothing, such as a
      // plain text or a flag, is left undeclared.
      const std::string_view nom = parametre.Nom;
      if (nom == "ANumeroProfesseur" ||
          (nom == "ANumeroCree" && methode.Nom != "AjouterDiscipline"))
        DeclarerNumeroArticleService(description, methode.Nom, nom, RuzBase(), professeurs);
      else if (nom == "ANumeroCree")
        DeclarerNumeroArticleService(description, methode.Nom, nom, RuzBase(),
                                     TableDeBaseSiPresente<TXiRelationProfesseurDiscipline>(base));
      else if (nom == "ATableauProfesseurs" || nom == "ATableauProfesseur" ||
               nom == "ANumerosProfesseurs")
        DeclarerNumeroArticleService(description, methode.Nom, std::string(nom) + ".Elements",
                                     RuzBase(), professeurs);
      else if (nom == "ANumerosDisciplines")
        DeclarerNumeroArticleService(description, methode.Nom, std::string(nom) + ".Elements",
                                     RuzBase(), TableDeBaseSiPresente<TXiDiscipline>(base));
      else if (nom == "AProfesseur")
        DeclarerArticleService(description, methode.Nom, nom, RuzBase(), professeurs);
      else if (nom == "ACoordonnees")
        DeclarerArticleService(description, methode.Nom, nom, RuzBase(),
                               TableDeBaseSiPresente<TXiCoordonnees>(base));
      else if (nom == "AAuthentifiant" || nom == "AAuthentifiantENT" ||
               nom == "AAuthentifiantCAS" || nom == "AAuthentifiantDalvarin" ||
               nom == "AAuthentifiantImportENT")
        DeclarerArticleService(description, methode.Nom, nom, RuzBase(),
                               TableDeBaseSiPresente<TXiAuthentifiant>(base));
      else
        for (const auto& [reference, table] : references)
          if (nom == reference)
            DeclarerNumeroArticleService(description, methode.Nom, nom, RuzBase(), table);
    }
  }
  // The photos are read through a second interface with its own proxy, so what was declared for
  // the first does not apply to it.
  const TRef<TProxyGeneriqueServiceInvocable> photos =
      RecenserInterface<IServicePhotoProfesseur>(false, 10);
  IInfoServiceInvocable& descriptionPhotos = *photos->GetInfoServiceInvocable();
  // With two methods to describe, the declarations are written out one by one instead of being
  // found by name.
  DeclarerNumeroArticleService(descriptionPhotos, "LirePhoto", "ANumeroProfesseur", RuzBase(),
                               professeurs);
  DeclarerNumeroArticleService(descriptionPhotos, "LirePhotos", "ANumerosProfesseurs.Elements",
                               RuzBase(), professeurs);
}

}  // namespace calvane
