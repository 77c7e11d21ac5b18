/*
 * Holds the users, the user groups and the assignments that put a user in one group on one data
 * server, and answers which rights a user has there. Autorisation is the end of the path: it
 * checks the user's row, then goes through LireGroupe, NumeroGroupe and ChercherAffectation to the
 * group's level. The user and group tables also remember which rows are built in, refuse to change
 * or delete those, and stack a copy of that knowledge at each transaction start so that a rollback
 * restores it with the rows.
 */
#include "foundation/utilisateurs/XiUtilisateurs.h"

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

// These constants feed both the declaration in EnregistrerXiUtilisateurs and the name functions
// below, so a text added here belongs in that array too.
constexpr TChaineRessource kSSuperviseur{"XiUtilisateurs_SSuperviseur", 61821, "Superviseur"};
constexpr TChaineRessource kSInvite{"XiUtilisateurs_SInvite", 61822, "Invité"};
constexpr TChaineRessource kSAdministration{"XiUtilisateurs_SAdministration", 61823,
                                            "Administration"};
constexpr TChaineRessource kSModification{"XiUtilisateurs_SModification", 61824, "Modification"};
constexpr TChaineRessource kSConsultation{"XiUtilisateurs_SConsultation", 61825, "Consultation"};

// Logins in the index: the same key when they differ only by case or accents.
int32_t ComparerLoginsIndex(const void* AGauche, const void* ADroite) {
  // Mode 3 is passed whatever FModeComparaison the two logins carry, so the index order does not
  // depend on the mode of the login searched for.
  return TypeLoginChiffre::ComparerPourIndex(*static_cast<const TypeLoginChiffre*>(AGauche),
                                             *static_cast<const TypeLoginChiffre*>(ADroite), 3);
}

}  // namespace

void EnregistrerXiUtilisateurs() {
  static constexpr TChaineRessource chaines[] = {kSSuperviseur, kSInvite, kSAdministration,
                                                 kSModification, kSConsultation};
  DeclarerChainesRessources(chaines);
}

std::string NomSuperviseur() {
  return ChaineRessource(kSSuperviseur);
}
std::string NomInvite() {
  return ChaineRessource(kSInvite);
}
std::string NomGroupeAdministration() {
  return ChaineRessource(kSAdministration);
}
std::string NomGroupeModification() {
  return ChaineRessource(kSModification);
}
std::string NomGroupeConsultation() {
  return ChaineRessource(kSConsultation);
}

// TXiUtilisateur

TXiUtilisateur::TXiUtilisateur(TXiLiveEdu& ALiveEdu) : LiveEdu(ALiveEdu) {
  // Set before the index on this field is created. ChercherParLogin counts on this comparison to
  // find a row whose login differs by case or accents.
  InfosChampsPropres().GetInfoChamp("LoginUtilisateur")->FComparateur = &ComparerLoginsIndex;
  FParLogin = CreerIndex(true, {"LoginUtilisateur"});
  // The first argument tells whether the index is unique: the login and the pair Nom, Prenom are,
  // while users may share a kind, a NumeroLiveEdu or an IdentifiantCAS.
  FParNomPrenom = CreerIndex(true, {"Nom", "Prenom"});
  FParGenre = CreerIndex(false, {"GenreUtilisateur"});
  FParLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
  FParIdentifiantCAS = CreerIndex(false, {"IdentifiantCAS"});
}

void TXiUtilisateur::DeclarerReferencements() {
  DeclarerReferencement("NumeroLiveEdu", &LiveEdu, true);
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& AUtilisateur) {
  // The reset replaces the whole record, so it has to come before the two Creer calls, whose
  // results it would otherwise wipe out.
  AUtilisateur = TypeUtilisateur{};
  AUtilisateur.LoginUtilisateur.Creer("");
  AUtilisateur.MotDePasse.Creer("");
}

void TXiUtilisateur::PreparerEnregistrementLecture(void* ATampon) {
  TXiClientServeur<TypeUtilisateur>::PreparerEnregistrementLecture(ATampon);
  // Assigns over the record, so ATampon must point to a constructed TypeUtilisateur, not to raw
  // memory. It runs after the inherited preparation and has the last word on the fields.
  InitialiserArticle(*static_cast<TypeUtilisateur*>(ATampon));
}

uint32_t TXiUtilisateur::ChercherParLogin(const TypeLoginChiffre& ALogin) {
  TypeUtilisateur cle;
  cle.LoginUtilisateur = ALogin;
  const uint32_t numero = FParLogin->ChercherNumero(cle);
  if (numero == 0) return 0;
  // The index has found a row equal but for case and accents. Its key is unique, so there is no
  // second candidate to try: when the stricter comparison fails, the answer is 0.
  if (ALogin.FModeComparaison != 3 && !Donnees(numero).LoginUtilisateur.MemeValeurQue(ALogin))
    return 0;
  return numero;
}

bool TXiUtilisateur::SuperUtilisateurAMotDePasse() const {
  // NumeroSuperUtilisateur is 0 until it is set and again after Vider, so the row is checked
  // before it is read.
  if (!ArticleExiste(NumeroSuperUtilisateur)) return false;
  try {
    return !Donnees(NumeroSuperUtilisateur).MotDePasse.EnClair().empty();
  } catch (const Exception&) {
    // A password whose reading raises an Exception is reported as no password.
    return false;
  }
}

bool TXiUtilisateur::ModificationAutorisee(uint32_t ANumero) {
  // A built-in user is refused before the inherited rule is asked; for the others that rule
  // decides.
  return !UtilisateursParDefaut.Contains(ANumero) &&
         TXiClientServeur<TypeUtilisateur>::ModificationAutorisee(ANumero);
}

bool TXiUtilisateur::SuppressionAutorisee(uint32_t ANumero) {
  return !UtilisateursParDefaut.Contains(ANumero) &&
         TXiClientServeur<TypeUtilisateur>::SuppressionAutorisee(ANumero);
}

void TXiUtilisateur::Vider() {
  TXiClientServeur<TypeUtilisateur>::Vider();
  // These numbers designate rows that are gone; kept, they could mark later rows as built in. The
  // copies in FIntegresSauves stay, so a rollback still gives the numbers back.
  NumeroSuperUtilisateur = 0;
  NumeroInvite = 0;
  UtilisateursParDefaut.Clear();
}

void TXiUtilisateur::DebutTransaction() {
  TXiClientServeur<TypeUtilisateur>::DebutTransaction();
  // One copy for each nested level, taken before the level changes anything.
  FIntegresSauves.push_back({NumeroSuperUtilisateur, NumeroInvite, UtilisateursParDefaut});
}

void TXiUtilisateur::ValiderTransaction() {
  TXiClientServeur<TypeUtilisateur>::ValiderTransaction();
  // Drops the level's copy without using it: the current values stand, and an enclosing level
  // still has its own copy to go back to.
  if (!FIntegresSauves.empty()) FIntegresSauves.pop_back();
}

void TXiUtilisateur::AnnulerTransaction() {
  TXiClientServeur<TypeUtilisateur>::AnnulerTransaction();
  // Without a copy there is nothing to restore, and back() on an empty vector would be undefined.
  if (FIntegresSauves.empty()) return;
  TypeUtilisateursIntegres& sauves = FIntegresSauves.back();
  NumeroSuperUtilisateur = sauves.NumeroSuperUtilisateur;
  NumeroInvite = sauves.NumeroInvite;
  // Moving is enough because the copy is popped next. If the set was {1, 2} at the start and 5 was
  // added since, it is {1, 2} again.
  UtilisateursParDefaut = std::move(sauves.UtilisateursParDefaut);
  FIntegresSauves.pop_back();
}

// TXiGroupeUtilisateurs

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TXiLiveEdu& ALiveEdu) : LiveEdu(ALiveEdu) {
  FParNom = CreerIndex(true, {"Nom"});
  FParAutorisations = CreerIndex(false, {"Autorisations"});
  FParLiveEdu = CreerIndex(false, {"NumeroLiveEdu"});
}

void TXiGroupeUtilisateurs::DeclarerReferencements() {
  DeclarerReferencement("NumeroLiveEdu", &LiveEdu, true);
}

uint32_t TXiGroupeUtilisateurs::ChercherParNom(const std::string& ANom) {
  // Only Nom is filled in, as it is the one field of the FParNom key.
  TypeGroupeUtilisateurs cle;
  cle.Nom = ANom;
  return FParNom->ChercherNumero(cle);
}

bool TXiGroupeUtilisateurs::ModificationAutorisee(uint32_t ANumero) {
  return !GroupesParDefaut.Contains(ANumero) &&
         TXiClientServeur<TypeGroupeUtilisateurs>::ModificationAutorisee(ANumero);
}

bool TXiGroupeUtilisateurs::SuppressionAutorisee(uint32_t ANumero) {
  return !GroupesParDefaut.Contains(ANumero) &&
         TXiClientServeur<TypeGroupeUtilisateurs>::SuppressionAutorisee(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiClientServeur<TypeGroupeUtilisateurs>::Vider();
  // Back to 0, which NumeroGroupe then answers for the super-user and LireGroupe treats as no
  // group.
  NumeroGroupeAdministration = 0;
  GroupesParDefaut.Clear();
}

void TXiGroupeUtilisateurs::DebutTransaction() {
  TXiClientServeur<TypeGroupeUtilisateurs>::DebutTransaction();
  FIntegresSauves.push_back({NumeroGroupeAdministration, GroupesParDefaut});
}

void TXiGroupeUtilisateurs::ValiderTransaction() {
  TXiClientServeur<TypeGroupeUtilisateurs>::ValiderTransaction();
  if (!FIntegresSauves.empty()) FIntegresSauves.pop_back();
}

void TXiGroupeUtilisateurs::AnnulerTransaction() {
  // The rows are rolled back first, then the numbers that designate them.
  TXiClientServeur<TypeGroupeUtilisateurs>::AnnulerTransaction();
  if (FIntegresSauves.empty()) return;
  TypeGroupesIntegres& sauves = FIntegresSauves.back();
  NumeroGroupeAdministration = sauves.NumeroGroupeAdministration;
  GroupesParDefaut = std::move(sauves.GroupesParDefaut);
  FIntegresSauves.pop_back();
}

// TXiAffectationUtilisateur

TXiAffectationUtilisateur::TXiAffectationUtilisateur(TXiGroupeUtilisateurs& AGroupes,
                                                     TXiUtilisateur& AUtilisateurs,
                                                     TXiServeurDonnees& AServeursDonnees)
    : Groupes(AGroupes), Utilisateurs(AUtilisateurs), ServeursDonnees(AServeursDonnees) {
  // Unique on the pair: a user has at most one assignment on a given data server, hence one group
  // there. The key begins with the server, so searches by user alone have their own index.
  FParServeurUtilisateur = CreerIndex(true, {"NumeroServeurDonnees", "NumeroUtilisateur"});
  FParGroupe = CreerIndex(false, {"NumeroGroupeUtilisateurs"});
  FParUtilisateur = CreerIndex(false, {"NumeroUtilisateur"});
}

void TXiAffectationUtilisateur::DeclarerReferencements() {
  DeclarerReferencement("NumeroGroupeUtilisateurs", &Groupes, false);
  DeclarerReferencement("NumeroServeurDonnees", &ServeursDonnees, false);
  DeclarerReferencement("NumeroUtilisateur", &Utilisateurs, false);
}

uint32_t TXiAffectationUtilisateur::ChercherAffectation(uint32_t ANumeroUtilisateur,
                                                        uint32_t ANumeroServeurDonnees,
                                                        TypeAffectationUtilisateur& AAffectation) {
  TypeAffectationUtilisateur cle;
  cle.NumeroServeurDonnees = ANumeroServeurDonnees;
  cle.NumeroUtilisateur = ANumeroUtilisateur;
  const uint32_t numero = FParServeurUtilisateur->ChercherNumero(cle);
  // AAffectation is left as it was when nothing is found; callers must test the number first.
  if (numero != 0) AAffectation = Donnees(numero);
  return numero;
}

uint32_t TXiAffectationUtilisateur::NumeroGroupe(uint32_t ANumeroUtilisateur,
                                                 uint32_t ANumeroServeurDonnees) {
  // The test against 0 matters: while no super-user is set NumeroSuperUtilisateur is 0 too, and
  // user 0 would otherwise receive the administration group.
  if (ANumeroUtilisateur != 0 && ANumeroUtilisateur == Utilisateurs.NumeroSuperUtilisateur)
    return Groupes.NumeroGroupeAdministration;
  TypeAffectationUtilisateur affectation;
  if (ChercherAffectation(ANumeroUtilisateur, ANumeroServeurDonnees, affectation) == 0) return 0;
  return affectation.NumeroGroupeUtilisateurs;
}

uint32_t TXiAffectationUtilisateur::LireGroupe(uint32_t ANumeroUtilisateur,
                                               uint32_t ANumeroServeurDonnees,
                                               TypeGroupeUtilisateurs& AGroupe) {
  const uint32_t numero = NumeroGroupe(ANumeroUtilisateur, ANumeroServeurDonnees);
  // A number alone does not prove that the group's row exists, so it is checked before Donnees.
  // AGroupe is reset so that the caller never keeps rights from an earlier call.
  if (numero == 0 || !Groupes.ArticleExiste(numero)) {
    AGroupe = TypeGroupeUtilisateurs{};
    return 0;
  }
  AGroupe = Groupes.Donnees(numero);
  return numero;
}

std::optional<TypeGenreAutorisation> TXiAffectationUtilisateur::Autorisation(
    uint32_t ANumeroUtilisateur, uint32_t ANumeroServeurDonnees) {
  // Asked first, and for the super-user as well, whose group does not depend on an assignment. For
  // example, user 7 assigned on server 2 to a group with GA_Modif gets GA_Modif there, and nullopt
  // on server 3 where there is no assignment.
  if (!Utilisateurs.ArticleExiste(ANumeroUtilisateur)) return std::nullopt;
  TypeGroupeUtilisateurs groupe;
  if (LireGroupe(ANumeroUtilisateur, ANumeroServeurDonnees, groupe) == 0) return std::nullopt;
  return groupe.Autorisations;
}

}  // namespace calvane
