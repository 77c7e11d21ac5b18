/*
 * Finds, and where allowed creates, the rows a users base starts with: the data server, the
 * super-user and guest, the groups, and the assignments that tie a user to a group on a server.
 * The managers share one TArticlesInitiauxUTI, in which each leaves the row numbers that later
 * steps read. The mandatory passes can run as a check that creates nothing, while the default
 * passes create rows only when the count they receive is 0. Assignments need the server, group and
 * user rows to exist already, so their manager has to run last.
 */
#include "application/utilisateurs/GestionnairesArticlesInitiauxMRV.h"

#include <functional>
#include <vector>

#include "application/utilisateurs/I_InitialisationDroitBUDeMRV.h"
#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

namespace {

template <class T>
uint32_t PremierArticleUTI(const TXiClientServeur<T>& ATable,
                           const std::function<bool(const T&)>& ACritere) {
  // The first match in the order of ListeNumeros wins, so duplicates are ignored. The answer 0
  // means that no row matches, and the callers here treat 0 as a missing row.
  for (uint32_t numero : ATable.ListeNumeros())
    if (ACritere(ATable.Donnees(numero))) return numero;
  return 0;
}

// Looks the row up; when missing and creation is allowed, creates it where the base is kept and
// looks again. A refused creation leaves the row missing.
uint32_t TrouverOuCreerUTI(TArticlesInitiauxUTI& AEtat, bool AVerificationSeulement,
                           const std::function<uint32_t()>& AChercher,
                           const std::function<void(ICreationArticlesBaseUtilisateurs&)>& ACreer) {
  uint32_t numero = AChercher();
  // A row already there is returned untouched, even if its other fields differ from what ACreer
  // would write. In a check, or with no Creation, a missing row simply answers 0.
  if (numero != 0 || AVerificationSeulement || !AEtat.Creation) return numero;
  try {
    ACreer(*AEtat.Creation);
  } catch (const std::exception&) {
    // The refusal is swallowed so that one refused row does not stop the ones after it; the caller
    // sees 0, as for a missing row.
    return 0;
  }
  // Creation hands back no number, so the row must be searched for again. This stays 0 as long as
  // the local copy has not received the new row.
  return AChercher();
}

// Logins are held in the TypeLoginChiffre form, so creating a user and searching by login both
// convert the clear text here.
TypeLoginChiffre LoginUTI(const std::string& AClair) {
  TypeLoginChiffre login;
  login.Creer(AClair);
  return login;
}

TypeUtilisateur NouvelUtilisateurUTI(const std::string& ALogin, const std::string& ANom,
                                     TypeGenreUtilisateur AGenre) {
  TypeUtilisateur utilisateur;
  // The general initial values must come first, since the assignments below overwrite some of
  // them.
  TXiUtilisateur::InitialiserArticle(utilisateur);
  utilisateur.LoginUtilisateur = LoginUTI(ALogin);
  utilisateur.Nom = ANom;
  utilisateur.GenreUtilisateur = AGenre;
  return utilisateur;
}

TypeDroitsGenreClientMetier DroitsGroupeUTI(TypeGenreAutorisation AGenre, const std::string& ANom) {
  TypeDroitsGenreClientMetier droits;
  // The rights come from an extension looked up at run time; when none is registered, the group is
  // created with default-constructed rights.
  if (TRef<IInitialisationDroitBUDeMRV> initialisation =
          TSingletonDictionnaireExtensions::Extension<IInitialisationDroitBUDeMRV>())
    initialisation->DroitsGroupe(AGenre, ANom, droits);
  return droits;
}

TypeGroupeUtilisateurs NouveauGroupeUTI(const std::string& ANom, TypeGenreAutorisation AGenre,
                                        bool AEmploiDuTemps, bool AVieScolaire) {
  TypeGroupeUtilisateurs groupe;
  groupe.Nom = ANom;
  groupe.Autorisations = AGenre;
  groupe.ConnexionAutorisee[GCM_ZAV] = AEmploiDuTemps;
  groupe.ConnexionAutorisee[GCM_VIESCOLAIRE] = AVieScolaire;
  // The name matters as well as the kind: two GA_Modif groups, such as "CPE" and "Surveillants",
  // can receive different rights.
  groupe.Droits = DroitsGroupeUTI(AGenre, ANom);
  return groupe;
}

struct TUtilisateurScolaireUTI {
  const char* Login;
  const char* Nom;
};
// The order counts: the first entry is searched for by kind and the others by login. Each Nom must
// also match, letter for letter, the Utilisateur column of KAffectationsScolairesUTI, which finds
// the account by that name.
constexpr TUtilisateurScolaireUTI KUtilisateursScolairesUTI[] = {{"CE", "CPE"},
                                                                 {"SU", "Surveillants"},
                                                                 {"CO", "Conseiller d'orientation"},
                                                                 {"IF", "Infirmier(e)"},
                                                                 {"CC", "Conseil de classe"}};

// These names are also the keys by which the rights extension picks each group's school-life
// rights, so a changed spelling changes the rights. "Encadrement social" has no account and no
// assignment in the other tables.
constexpr const char* KGroupesScolairesUTI[] = {
    "CPE",          "Surveillants",     "Conseillers d'orientation", "Encadrement social",
    "Infirmier(e)", "Conseil de classe"};

struct TAffectationScolaireUTI {
  const char* Groupe;
  const char* Utilisateur;
};
// Groupe must be spelled as in KGroupesScolairesUTI and Utilisateur as the account's Nom. The two
// can differ: the group is "Conseillers d'orientation", the account "Conseiller d'orientation".
constexpr TAffectationScolaireUTI KAffectationsScolairesUTI[] = {
    {"CPE", "CPE"},
    {"Surveillants", "Surveillants"},
    {"Conseillers d'orientation", "Conseiller d'orientation"},
    {"Infirmier(e)", "Infirmier(e)"},
    {"Conseil de classe", "Conseil de classe"}};

// The user of that name with an empty first name; 0 when none.
uint32_t UtilisateurDeNomUTI(const TXiUtilisateur& AUtilisateurs, const std::string& ANom) {
  return PremierArticleUTI<TypeUtilisateur>(
      AUtilisateurs, [&](const TypeUtilisateur& AUtilisateur) {
        // Requiring an empty first name keeps a real person whose surname equals an account name
        // from being taken for that account.
        return AUtilisateur.Nom == ANom && AUtilisateur.Prenom.empty();
      });
}

}  // namespace

// Data servers

void TGestionnaireServeursDonneesInitiauxMonoServeur::InitialiserArticlesObligatoires(
    bool AVerificationSeulement) {
  TXiServeurDonnees& serveurs = *FEtat->Base->ServeursDonnees;
  FEtat->ServeurCourant = TrouverOuCreerUTI(
      *FEtat, AVerificationSeulement,
      [&] {
        return PremierArticleUTI<TypeServeurDonnees>(serveurs,
                                                     [](const TypeServeurDonnees& AServeur) {
                                                       return AServeur.NomSysteme == "MonoServeur";
                                                     });
      },
      [](ICreationArticlesBaseUtilisateurs& ACreation) {
        TypeServeurDonnees serveur;
        serveur.NomSysteme = "MonoServeur";
        ACreation.CreerServeurDonnees(serveur);
      });
  // The table's single-server number is left alone when no row was found. ServeurCourant is then
  // 0, which makes AffecterUTI skip every assignment.
  if (FEtat->ServeurCourant != 0) serveurs.SetNumeroMonoServeur(FEtat->ServeurCourant);
}

// Users

void TGestionnaireUtilisateursInitiauxMRV::InitialiserArticlesObligatoires(
    bool AVerificationSeulement) {
  TXiUtilisateur& utilisateurs = *FEtat->Base->Utilisateurs;
  auto parGenre = [&](TypeGenreUtilisateur AGenre) {
    return PremierArticleUTI<TypeUtilisateur>(utilisateurs,
                                              [AGenre](const TypeUtilisateur& AUtilisateur) {
                                                return AUtilisateur.GenreUtilisateur == AGenre;
                                              });
  };
  // Searching by kind means a renamed super-user is still recognised and no second one is created.
  FEtat->SuperUtilisateur = TrouverOuCreerUTI(
      *FEtat, AVerificationSeulement, [&] { return parGenre(GU_SuperUtilisateur); },
      [](ICreationArticlesBaseUtilisateurs& ACreation) {
        ACreation.CreerUtilisateur(
            NouvelUtilisateurUTI("SPR", NomSuperviseur(), GU_SuperUtilisateur));
      });
  FEtat->Invite = TrouverOuCreerUTI(
      *FEtat, AVerificationSeulement, [&] { return parGenre(GU_Invite); },
      [](ICreationArticlesBaseUtilisateurs& ACreation) {
        ACreation.CreerUtilisateur(NouvelUtilisateurUTI("INV", NomInvite(), GU_Invite));
      });
  // The numbers are written even when 0, so a missing account replaces any earlier number; the
  // list of default users below takes only rows that exist.
  utilisateurs.NumeroSuperUtilisateur = FEtat->SuperUtilisateur;
  utilisateurs.NumeroInvite = FEtat->Invite;
  for (uint32_t numero : {FEtat->SuperUtilisateur, FEtat->Invite})
    if (numero != 0) utilisateurs.AjouterUtilisateurParDefaut(numero);
}

void TGestionnaireUtilisateursInitiauxMRV::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // A table that already held rows is left as it is, so staff accounts deleted later are not
  // brought back.
  if (!FEtat->AvecArticlesScolaires || ANombreArticlesAvant != 0) return;
  TXiUtilisateur& utilisateurs = *FEtat->Base->Utilisateurs;
  bool premier = true;
  for (const TUtilisateurScolaireUTI& u : KUtilisateursScolairesUTI) {
    // The first is found by kind: any standard user stands for it.
    auto chercher = premier ? std::function<uint32_t()>([&] {
      return PremierArticleUTI<TypeUtilisateur>(
          utilisateurs, [](const TypeUtilisateur& AUtilisateur) {
            return AUtilisateur.GenreUtilisateur == GU_Standard;
          });
    })
                            : std::function<uint32_t()>([&, login = std::string(u.Login)] {
                                // The search is by login, so an account renamed since its creation
                                // still counts as present.
                                return utilisateurs.ChercherParLogin(LoginUTI(login));
                              });
    premier = false;
    TrouverOuCreerUTI(*FEtat, false, chercher, [&u](ICreationArticlesBaseUtilisateurs& ACreation) {
      ACreation.CreerUtilisateur(NouvelUtilisateurUTI(u.Login, u.Nom, GU_Standard));
    });
  }
}

// Groups

void TGestionnaireGroupesUtilisateursInitiauxMRV::InitialiserArticlesObligatoires(
    bool AVerificationSeulement) {
  TXiGroupeUtilisateurs& groupes = *FEtat->Base->GroupesUtilisateurs;
  const std::string administration = NomGroupeAdministration();
  FEtat->GroupeAdministration = TrouverOuCreerUTI(
      *FEtat, AVerificationSeulement,
      [&] {
        uint32_t numero = PremierArticleUTI<TypeGroupeUtilisateurs>(
            groupes, [](const TypeGroupeUtilisateurs& AGroupe) {
              return AGroupe.Autorisations == GA_Admin;
            });
        // The kind comes first, which accepts an administration group under another name. The name
        // is the fallback, so a group so named but of another kind is reused rather than
        // duplicated.
        return numero != 0 ? numero : groupes.ChercherParNom(administration);
      },
      [&](ICreationArticlesBaseUtilisateurs& ACreation) {
        ACreation.CreerGroupeUtilisateurs(NouveauGroupeUTI(administration, GA_Admin, true, true));
      });
  groupes.NumeroGroupeAdministration = FEtat->GroupeAdministration;
  if (FEtat->GroupeAdministration != 0) groupes.AjouterGroupeParDefaut(FEtat->GroupeAdministration);
  if (!FEtat->AvecArticlesScolaires) return;
  for (const char* nom : KGroupesScolairesUTI) {
    uint32_t numero = TrouverOuCreerUTI(
        *FEtat, AVerificationSeulement, [&] { return groupes.ChercherParNom(nom); },
        [nom](ICreationArticlesBaseUtilisateurs& ACreation) {
          ACreation.CreerGroupeUtilisateurs(NouveauGroupeUTI(nom, GA_Modif, false, true));
        });
    // This also runs during a check: groups already present are registered as default ones even
    // though nothing is created.
    if (numero != 0) groupes.AjouterGroupeParDefaut(numero);
  }
}

void TGestionnaireGroupesUtilisateursInitiauxMRV::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  // Both conditions are needed: a count of 0 and a base made with its default groups.
  if (ANombreArticlesAvant != 0 || !FEtat->Base->AvecGroupesParDefaut()) return;
  TXiGroupeUtilisateurs& groupes = *FEtat->Base->GroupesUtilisateurs;
  struct TGroupeParDefaut {
    std::string Nom;
    TypeGenreAutorisation Genre;
    bool VieScolaire;
  };
  // "Modification" may connect to the timetabling client only, "Consultation" to both; the
  // creation below passes true for timetabling in each case.
  const TGroupeParDefaut parDefaut[] = {{NomGroupeModification(), GA_Modif, false},
                                        {NomGroupeConsultation(), GA_Consult, true}};
  std::vector<uint32_t> numeros;
  for (const TGroupeParDefaut& g : parDefaut)
    numeros.push_back(TrouverOuCreerUTI(
        *FEtat, false, [&] { return groupes.ChercherParNom(g.Nom); },
        [&g](ICreationArticlesBaseUtilisateurs& ACreation) {
          ACreation.CreerGroupeUtilisateurs(NouveauGroupeUTI(g.Nom, g.Genre, true, g.VieScolaire));
        }));
  // The administration group gets the same disconnection option. Its number was stored by the
  // mandatory pass, which must therefore have run before.
  numeros.push_back(FEtat->GroupeAdministration);
  if (!FEtat->Creation) return;
  for (uint32_t numero : numeros) {
    if (numero == 0) continue;
    try {
      // Automatic disconnection is switched off with a delay of 7200, for groups just created and
      // groups found alike. The try is inside the loop, so a refusal for one group leaves the
      // others to be handled.
      FEtat->Creation->ModifierOptionsDeconnexionAutomatique(numero, false, 7200);
    } catch (const std::exception&) {
      // Left as it is.
    }
  }
}

// Assignments

namespace {

void AffecterUTI(TArticlesInitiauxUTI& AEtat, bool AVerificationSeulement, uint32_t AGroupe,
                 uint32_t AUtilisateur) {
  if (AEtat.ServeurCourant == 0 || AGroupe == 0 || AUtilisateur == 0) return;
  TXiAffectationUtilisateur& affectations = *AEtat.Base->AffectationsUtilisateurs;
  TrouverOuCreerUTI(
      AEtat, AVerificationSeulement,
      [&] {
        TypeAffectationUtilisateur affectation;
        // The search uses the user and the server, not the group. A guest already placed in
        // another group on this server therefore keeps that group, and no second assignment is
        // made.
        return affectations.ChercherAffectation(AUtilisateur, AEtat.ServeurCourant, affectation);
      },
      [&](ICreationArticlesBaseUtilisateurs& ACreation) {
        TypeAffectationUtilisateur affectation;
        affectation.NumeroServeurDonnees = AEtat.ServeurCourant;
        affectation.NumeroGroupeUtilisateurs = AGroupe;
        affectation.NumeroUtilisateur = AUtilisateur;
        ACreation.CreerAffectationUtilisateur(affectation);
      });
}

}  // namespace

void TGestionnaireAffectationsUtilisateursInitiauxMRV::InitialiserArticlesObligatoires(
    bool AVerificationSeulement) {
  TXiUtilisateur& utilisateurs = *FEtat->Base->Utilisateurs;
  // The group and both users are looked up again by name in the base; only the server number comes
  // from the shared state.
  const uint32_t administration =
      FEtat->Base->GroupesUtilisateurs->ChercherParNom(NomGroupeAdministration());
  AffecterUTI(*FEtat, AVerificationSeulement, administration,
              UtilisateurDeNomUTI(utilisateurs, NomSuperviseur()));
  AffecterUTI(*FEtat, AVerificationSeulement, administration,
              UtilisateurDeNomUTI(utilisateurs, NomInvite()));
}

void TGestionnaireAffectationsUtilisateursInitiauxMRV::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (!FEtat->AvecArticlesScolaires || ANombreArticlesAvant != 0) return;
  // A pair whose group or account is missing gives 0 and is skipped by AffecterUTI, without
  // affecting the next pairs.
  for (const TAffectationScolaireUTI& a : KAffectationsScolairesUTI)
    AffecterUTI(*FEtat, false, FEtat->Base->GroupesUtilisateurs->ChercherParNom(a.Groupe),
                UtilisateurDeNomUTI(*FEtat->Base->Utilisateurs, a.Utilisateur));
}

}  // namespace calvane
