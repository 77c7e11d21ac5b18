#include "sessions/cas/ClientCasCalvane.h"

#include <cstdio>

#include "foundation/formatage/DateHeure.h"
#include "foundation/texte/Chaine.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "platform/erreurs/Exception.h"
#include "platform/httpapi/PrefixeUrlHttp.h"

namespace calvane {

namespace {

constexpr const char* KPagesEspacesCas[] = {"professeur.html", "parent.html",   "eleve.html",
                                            "entreprise.html", "academie.html", "viescolaire.html"};

std::string MessageIdCasNonTrouve(const std::string& AIdentifiant) {
  return "L'utilisateur d'identifiant CAS \"" + AIdentifiant +
         "\" n'a pas été trouvé dans la base.";
}

TypeUtilisateurInternet GenreDeLaTableCas(TypeTablePersonnesCas ATable) {
  switch (ATable) {
    case TypeTablePersonnesCas::Professeurs:
      return UI_Professeur;
    case TypeTablePersonnesCas::Personnels:
      return UI_Personnel;
    case TypeTablePersonnesCas::Responsables:
      return UI_Responsable;
    case TypeTablePersonnesCas::Eleves:
      return UI_Eleve;
    case TypeTablePersonnesCas::MaitresDeStage:
      return UI_MaitreDeStage;
    case TypeTablePersonnesCas::Inspecteurs:
      return UI_Inspecteur;
  }
  return UI_Aucun;
}

// "dd/mm/yyyy".
std::string TexteDateCas(TDateTime ADate) {
  const TypeDateHeureDecodee d = DecoderDateHeure(ADate);
  char texte[16];
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", d.Jour, d.Mois, d.Annee);
  return texte;
}

}  // namespace

TClientCasCalvane::TClientCasCalvane(const TypeParamAuthCas& AParamAuthCas,
                                     TRef<IDonneesClientCas> ADonnees, bool AServeurAlternatif,
                                     std::function<void(const std::string&)> AJournal,
                                     TypeEchangeHttpCas AEchange, uint32_t ADureeMaxValidationMs)
    : TClientCas(AParamAuthCas, std::move(AJournal), std::move(AEchange), ADureeMaxValidationMs),
      FDonnees(std::move(ADonnees)),
      FServeurAlternatif(AServeurAlternatif) {}

IDonneesClientCas& TClientCasCalvane::Donnees() {
  if (!FDonnees || !FDonnees->BaseChargee()) throw Exception("La base n'est pas chargée.");
  return *FDonnees;
}

bool TClientCasCalvane::RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion,
                                                            const std::string& ATitre) {
  return TClientCas::RedirigerVersServeurCasSiNecessaire(AConnexion, ATitre);
}

bool TClientCasCalvane::EstUnePageDeTest(IConnexionHttp& AConnexion) {
  const std::string test = AConnexion.GetParametre("testcas");
  return test == "accueil" || test == "testvalidation";
}

bool TClientCasCalvane::TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiant,
                                          std::string& AMessage, uint32_t& AGenreEspace,
                                          std::string& AService) {
  return TClientCas::TraiterRequeteTRV(AConnexion, AIdentifiant, AMessage, AGenreEspace, AService);
}

void TClientCasCalvane::RepondreDonneesUtilisateur(IConnexionHttp& AConnexion) {
  AConnexion.SetContentType("text/xml");
  AConnexion.SetCharset("utf-8");
  TraiterRequeteDonnees(AConnexion);
}

void TClientCasCalvane::TraiterRequete(IConnexionHttp& AConnexion) {
  const std::string chemin = CheminSansBase(AConnexion);
  if (chemin == "/donneesUtilisateur") return RepondreDonneesUtilisateur(AConnexion);
  if (chemin != "/blank") Journaliser("Requête : " + chemin);
  TClientCas::TraiterRequete(AConnexion);
}

TypeUtilisateurInternet TClientCasCalvane::GetUtilisateurInternetDepuisUrl(
    const std::string& AUrl) {
  for (size_t i = 0; i < std::size(KPagesEspacesCas); ++i)
    if (AUrl.find(KPagesEspacesCas[i]) != std::string::npos)
      return static_cast<TypeUtilisateurInternet>(i + 1);
  return UI_Aucun;
}

std::string TClientCasCalvane::PageEspaceUtilisateur(TypeUtilisateurInternet AGenre) {
  if (AGenre < UI_Professeur || AGenre > UI_Personnel) return {};
  return KPagesEspacesCas[AGenre - 1];
}

std::string TClientCasCalvane::NomEspaceUtilisateur(TypeUtilisateurInternet AGenre) {
  const std::string page = PageEspaceUtilisateur(AGenre);
  return page.substr(0, page.find('.'));
}

std::string TClientCasCalvane::IdentifiantCasChiffre(const std::string& AIdentifiantCas) {
  TypeLoginChiffre login;
  login.Creer(AIdentifiantCas);
  login.FModeComparaison = 1;
  return login.EnChaine();
}

std::string TClientCasCalvane::GetCodeEtablissement() {
  return Donnees().CodeEtablissement();
}

std::vector<TypeAuthentifiantCas> TClientCasCalvane::ChercherAuthentifiants(
    const std::string& ALogin, TypeGenreAuthentifiant AGenre,
    TypeUtilisateurInternet AGenreUtilisateur) {
  TypeLoginChiffre login;
  login.Creer(std::string(SansBlancs(ALogin)));
  login.FModeComparaison = 1;
  std::vector<TypeAuthentifiantCas> lignes = Donnees().Authentifiants(login, AGenre);
  if (AGenreUtilisateur == UI_Aucun) return lignes;
  TypeGenreConnexion connexion = GConnex_PersonnelProfs;
  switch (AGenreUtilisateur) {
    case UI_Responsable:
      connexion = GConnex_Resp;
      break;
    case UI_Eleve:
      connexion = GConnex_Eleves;
      break;
    case UI_MaitreDeStage:
      connexion = GConnex_MaitresStages;
      break;
    case UI_Inspecteur:
      connexion = GConnex_Academie;
      break;
    default:
      break;
  }
  for (const TypeAuthentifiantCas& ligne : lignes)
    if (ligne.GenreConnexion == connexion) return {ligne};
  return {};
}

std::optional<TypeCandidatCas> TClientCasCalvane::ChercherUtilisateurParAuthentifiant(
    const std::string& AIdentifiant, TypeGenreAuthentifiant AGenreAuthentifiant,
    TypeUtilisateurInternet AGenreAdresse) {
  const bool parCas = AGenreAuthentifiant == GAut_CAS;
  const std::vector<TypeAuthentifiantCas> lignes =
      ChercherAuthentifiants(AIdentifiant, AGenreAuthentifiant, AGenreAdresse);
  if (lignes.size() >= 2)
    throw Exception(std::string("Plusieurs utilisateurs ont le même identifiant ") +
                    (parCas ? "CAS" : "CALVANE") + " \"" + AIdentifiant +
                    "\". L'URL devrait spécifier le type d'utilisateur.");
  if (lignes.size() == 1) {
    using T = TypeTablePersonnesCas;
    std::vector<T> tables;
    switch (lignes[0].GenreConnexion) {
      case GConnex_PersonnelProfs:
        if (AGenreAdresse == UI_Professeur)
          tables = {T::Professeurs};
        else if (AGenreAdresse == UI_Personnel)
          tables = {T::Personnels};
        else
          tables = {T::Professeurs, T::Personnels};
        break;
      case GConnex_Resp:
        tables = {T::Responsables};
        break;
      case GConnex_Eleves:
        tables = {T::Eleves};
        break;
      case GConnex_MaitresStages:
        tables = {T::MaitresDeStage};
        break;
      case GConnex_Academie:
        tables = {T::Inspecteurs};
        break;
    }
    for (const T table : tables) {
      const std::vector<uint32_t> personnes =
          Donnees().PersonnesDeAuthentifiant(table, lignes[0].Numero, AGenreAuthentifiant);
      if (personnes.size() == 1) {
        TypeCandidatCas personne;
        personne.TypeUtilisateur = GenreDeLaTableCas(table);
        personne.NumeroUtilisateur = personnes[0];
        personne.NoAuthentifiant = lignes[0].Numero;
        return personne;
      }
    }
  }
  if (parCas) return std::nullopt;
  throw Exception("L'utilisateur d'identifiant CALVANE \"" + AIdentifiant +
                  "\" n'a pas été trouvé dans la base.");
}

TypeCandidatCas TClientCasCalvane::ChercherUtilisateurParIdentite(
    const std::string& AIdentifiantCas, TypeProfilsUtilisateurCas AProfils,
    TDateTime ADateNaissance, const std::string& ACodePostal, const std::string& APrenom,
    const std::string& ANom) {
  using T = TypeTablePersonnesCas;
  const std::pair<TypeProfilUtilisateurCas, T> ordre[] = {
      {pucProfesseurs, T::Professeurs},
      {pucParents, T::Responsables},
      {pucEleves, T::Eleves},
      {pucPersonnelsAdministratifs, T::Personnels},
      {pucMaitresDeStage, T::MaitresDeStage},
      {pucInspecteurs, T::Inspecteurs}};
  const auto limite = [&](const std::string& AMessage) {
    std::string espaces;
    for (int profil = pucProfesseurs; profil <= pucPersonnelsTechniques; ++profil)
      if (AProfils.Contient(static_cast<TypeProfilUtilisateurCas>(profil)))
        espaces += (espaces.empty() ? "" : ", ") +
                   LibelleProfilUtilisateurCas(static_cast<TypeProfilUtilisateurCas>(profil));
    return Exception(AMessage + "\r\nLa recherche s'est limitée aux espaces : " + espaces + ".");
  };
  int rejetes = 0, correspondants = 0, autres = 0;
  TypeCandidatCas choisi;
  for (const auto& [profil, table] : ordre) {
    if (!AProfils.Contient(profil)) continue;
    for (const TypeCandidatCas& candidat : Donnees().CandidatsParIdentite(
             table, std::string(SansBlancs(ANom)), std::string(SansBlancs(APrenom)),
             table == T::Eleves ? ADateNaissance : 0)) {
      if (candidat.NoAuthentifiant != 0 &&
          !Donnees().LoginAuthentifiant(candidat.NoAuthentifiant).empty()) {
        ++rejetes;
        continue;
      }
      if (Donnees().CodePostal(candidat.NoCoordonnees) == ACodePostal) {
        ++correspondants;
        choisi = candidat;
      } else {
        ++autres;
        if (correspondants == 0) choisi = candidat;
      }
    }
  }
  if (correspondants >= 2) throw limite("Plusieurs utilisateurs ont été trouvés dans la base.");
  if (correspondants == 1) return choisi;
  if (autres == 0) {
    if (rejetes > 0)
      throw limite(
          "L'utilisateur a été trouvé dans la base mais avec un identifiant CAS différent de \"" +
          AIdentifiantCas + "\".");
    throw limite(MessageIdCasNonTrouve(AIdentifiantCas));
  }
  if (autres >= 2) throw limite("Plusieurs utilisateurs ont été trouvés dans la base.");
  const std::string date = TexteDateCas(ADateNaissance);
  Journaliser(
      "[ChercherUtilisateurParIdentite] Code postal ignoré dans la recherche de "
      "l'utilisateur (\"" +
      AIdentifiantCas + "\", \"" + ANom + "\", \"" + APrenom + "\", \"" + date + "\", \"" +
      ACodePostal + "\")");
  return choisi;
}

TClientCasCalvane::TypeIdentification TClientCasCalvane::IdentifierUtilisateur(
    const TDocumentXml& AReponse, bool ASaml, TypeUtilisateurInternet AGenreAdresse) {
  TypeIdentification identification;
  identification.IdentifiantCas = GetIdentifiantCas(AReponse, ASaml);
  const std::string& idCas = identification.IdentifiantCas;
  if (auto personne = ChercherUtilisateurParAuthentifiant(idCas, GAut_CAS, AGenreAdresse)) {
    identification.Personne = *personne;
    return identification;
  }
  if (!ASaml) throw Exception(MessageIdCasNonTrouve(idCas));
  switch (ParamAuthCas().ModePremiereConnexion) {
    case TypeModePremiereConnexionCas::mpcChercherParIdProduit:
      identification.Personne =
          *ChercherUtilisateurParAuthentifiant(GetIdProduit(AReponse), GAut_ENT, AGenreAdresse);
      break;
    case TypeModePremiereConnexionCas::mpcDoubleAuth:
      // Nothing is recorded: the user signs in once more to prove who they are.
      identification.Page = FServeurAlternatif
                                ? PageDoubleAuthentification(PageEspaceUtilisateur(AGenreAdresse),
                                                             IdentifiantCasChiffre(idCas))
                                : "doubleauth=" + IdentifiantCasChiffre(idCas);
      return identification;
    case TypeModePremiereConnexionCas::mpcRefuserAcces:
      throw Exception(MessageIdCasNonTrouve(idCas));
    case TypeModePremiereConnexionCas::mpcChercherParIdentite: {
      TypeProfilsUtilisateurCas profils = GetProfils(AReponse);
      if (AGenreAdresse != UI_Aucun) {
        static constexpr TypeProfilUtilisateurCas profilDuGenre[] = {
            pucProfesseurs,    pucParents,     pucEleves,
            pucMaitresDeStage, pucInspecteurs, pucPersonnelsAdministratifs};
        const TypeProfilUtilisateurCas profil = profilDuGenre[AGenreAdresse - 1];
        TypeProfilsUtilisateurCas restreints;
        if (profils.Contient(profil)) restreints.Inclure(profil);
        profils = restreints;
      }
      if (profils.Vide())
        throw Exception("L'espace spécifié dans l'URL ne fait pas partie des espaces disponibles.");
      const std::string nom = GetNom(AReponse);
      const std::string prenom = GetPrenom(AReponse);
      identification.Personne = ChercherUtilisateurParIdentite(
          idCas, profils, GetDateNaissance(AReponse), GetCodePostal(AReponse), prenom, nom);
      break;
    }
  }
  Donnees().ModifierLoginCAS(identification.Personne.TypeUtilisateur,
                             identification.Personne.NumeroUtilisateur,
                             IdentifiantCasChiffre(idCas));
  return identification;
}

TypeResultatAuthentificationCas TClientCasCalvane::TraiterAuthentification(
    const std::string& AUrl, const TDocumentXml& AReponse, bool ASaml) {
  IDonneesClientCas& donnees = Donnees();
  const TypeUtilisateurInternet genreAdresse = GetUtilisateurInternetDepuisUrl(AUrl);
  const TypeIdentification identification = IdentifierUtilisateur(AReponse, ASaml, genreAdresse);
  TypeResultatAuthentificationCas resultat;
  resultat.Page = identification.Page;
  if (resultat.Page.starts_with("doubleauth")) {
    const TypeGenreEspace espace =
        genreAdresse == UI_Aucun ? Espace_Commun : EspaceDeLUtilisateur(genreAdresse, false);
    resultat.GenreEspace = espace;
    // The token keeps the identifier on the server: the page address that carries it back
    // proves nothing by itself.
    donnees.CreerJetonEspace(genreAdresse, 0, espace, false,
                             resultat.Page.substr(sizeof "doubleauth=" - 1),
                             resultat.IdentifiantJeton, resultat.CleJeton);
    return resultat;
  }
  if (!resultat.Page.empty()) return resultat;
  const TypeCandidatCas& personne = identification.Personne;
  const bool mobile = ContientSansCasseAscii(AUrl, "mobile");
  const TypeGenreEspace espace = EspaceDeLUtilisateur(personne.TypeUtilisateur, mobile);
  resultat.GenreEspace = espace;
  const std::string echec =
      "L'utilisateur a été trouvé dans la base mais l'authentification a échoué.";
  std::string jetonENT;
  if (FServeurAlternatif) {
    jetonENT = donnees.CreerJetonENT(identification.IdentifiantCas, personne.NumeroUtilisateur,
                                     personne.TypeUtilisateur);
    if (jetonENT.empty()) throw Exception(echec);
    resultat.CleJeton = jetonENT;
  } else {
    donnees.CreerJetonEspace(personne.TypeUtilisateur, personne.NumeroUtilisateur, espace, true, {},
                             resultat.IdentifiantJeton, resultat.CleJeton);
    // Without a token the space page has nothing to open: the browser would be told the
    // sign-on succeeded and then be sent back to the CAS server.
    if (resultat.IdentifiantJeton.empty()) throw Exception(echec);
  }
  const size_t question = AUrl.find('?');
  resultat.Page = PageAuthentificationReussie(
      jetonENT, NomEspaceUtilisateur(personne.TypeUtilisateur),
      question == std::string::npos ? std::string() : AUrl.substr(question + 1), mobile);
  return resultat;
}

std::string TClientCasCalvane::TraiterDonneesUtilisateur(const std::string& AUrl,
                                                         const TDocumentXml& AReponse, bool ASaml) {
  IDonneesClientCas& donnees = Donnees();
  const TypeIdentification identification =
      IdentifierUtilisateur(AReponse, ASaml, GetUtilisateurInternetDepuisUrl(AUrl));
  if (!identification.Page.empty()) return {};
  return donnees.AccueilENT(EspaceDeLUtilisateur(identification.Personne.TypeUtilisateur, false),
                            identification.Personne.NumeroUtilisateur);
}

}  // namespace calvane
