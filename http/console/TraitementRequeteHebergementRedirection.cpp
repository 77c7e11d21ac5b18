/*
 * Answers a request for a space with a page saying that its address has changed and linking to the
 * new one. The path gives the kind of space, and that number selects the label, the colours and
 * the target put into a template supplied by IDonneesHebergementRedirection. When no page can be
 * made, the request is answered as not found. Separate helpers choose a space's colours, build an
 * installer's address and put a version into a text.
 */
#include "http/console/TraitementRequeteHebergementRedirection.h"

#include <cstdio>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "http/chaines/EchappementUrl.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/navigateur/HttpNavigateur.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSTitre{"TraitementRequeteHebergementRedirection_STitre", 64040,
                                   "L'adresse de connexion à %s a été modifiée"};
constexpr TChaineRessource kSLien{"TraitementRequeteHebergementRedirection_SLien", 64041,
                                  "Accéder à %s"};
// KLibelleDuGenre stores positions in this table, so an entry inserted before the end shifts the
// labels unless the indices there are changed too.
constexpr TChaineRessource kLibelles[] = {
    {"TraitementRequeteHebergementRedirection_SCommune", 64042, "la page commune"},
    {"TraitementRequeteHebergementRedirection_SProfesseur", 64043, "l'Espace Professeurs"},
    {"TraitementRequeteHebergementRedirection_SParent", 64044, "l'Espace Parents"},
    {"TraitementRequeteHebergementRedirection_SEleve", 64045, "l'Espace Élèves"},
    {"TraitementRequeteHebergementRedirection_SEntreprise", 64046, "l'Espace Entreprises"},
    {"TraitementRequeteHebergementRedirection_SAcademie", 64047, "l'Espace Académie"},
    {"TraitementRequeteHebergementRedirection_SMobileEleve", 64048, "l'Espace Mobile Élèves"},
    {"TraitementRequeteHebergementRedirection_SMobileParent", 64049, "l'Espace Mobile Parents"},
    {"TraitementRequeteHebergementRedirection_SMobileProfesseur", 64050,
     "l'Espace Mobile Professeurs"},
    {"TraitementRequeteHebergementRedirection_SViescolaire", 64051, "l'Espace Vie scolaire"},
};

// Bounds both the label table and the search in GenreEspaceDuChemin. Kinds 9 to 12 share label 0,
// the common page, and kind 13 takes label 9, l'Espace Vie scolaire.
constexpr int32_t KNombreGenres = 14;
// Label (index in kLibelles) of each kind of space.
constexpr int KLibelleDuGenre[KNombreGenres] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 9};

// The search resumes after the inserted value, so a value that contains the marker is not replaced
// again and the loop ends.
std::string Remplacer(std::string ATexte, std::string_view AMotif, const std::string& AValeur) {
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + AValeur.size()))
    ATexte.replace(position, AMotif.size(), AValeur);
  return ATexte;
}

std::string Formater(const TChaineRessource& AFormat, const std::string& AArgument) {
  return Remplacer(ChaineRessource(AFormat), "%s", AArgument);
}

}  // namespace

bool TTraitementRequeteHebergementRedirection::Verifier(IConnexionHttp& /*AConnexion*/) {
  return true;
}

// Decodes and transforms the path, then compares it with the page name of each kind from 0 to 13;
// the first match wins. A path that matches none gives 0, so the result is always a valid index
// for KLibelleDuGenre.
int32_t TTraitementRequeteHebergementRedirection::GenreEspaceDuChemin(const std::string& AChemin) {
  const std::string chemin = TLienUrlTraitementRequeteHttp::TransformerUrl(DecoderUrl(AChemin));
  for (int32_t genre = 0; genre < KNombreGenres; ++genre)
    if (chemin == "/" + std::string(PageDEspace(genre))) return genre;
  return 0;
}

// AGenreEspace must be from 0 to 13, as it indexes KLibelleDuGenre without a test. If the template
// cannot be read, the result is empty, which ComposerReponse takes as having no page.
std::string TTraitementRequeteHebergementRedirection::ComposerPage(
    IDonneesHebergementRedirection& ADonnees, int32_t AGenreEspace) {
  std::string page;
  if (!ADonnees.LireModele(page)) return {};
  const std::string libelle = ChaineRessource(kLibelles[KLibelleDuGenre[AGenreEspace]]);
  const std::array<std::string, 2> couleurs = ADonnees.Couleurs(AGenreEspace);
  page = Remplacer(page, "%ESPACE%", ADonnees.NomEspace(AGenreEspace));
  page = Remplacer(page, "%ETABLISSEMENT%", ADonnees.NomEtablissement());
  // With the texts above, kind 3 has the label l'Espace Élèves and the title becomes L'adresse de
  // connexion à l'Espace Élèves a été modifiée.
  page = Remplacer(page, "%TITRE%", Formater(kSTitre, libelle));
  page = Remplacer(page, "%URL%", ADonnees.UrlPubliqueEspaces() + "/" + PageDEspace(AGenreEspace));
  page = Remplacer(page, "%LIBELLEURL%", Formater(kSLien, libelle));
  page = Remplacer(page, "%COULEURCLAIRE%", couleurs[0]);
  page = Remplacer(page, "%COULEURFONCE%", couleurs[1]);
  return page;
}

void TTraitementRequeteHebergementRedirection::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string page;
  try {
    if (TRef<IDonneesHebergementRedirection> donnees =
            TSingletonDictionnaireExtensions::Extension<IDonneesHebergementRedirection>())
      page = ComposerPage(*donnees, GenreEspaceDuChemin(AConnexion.GetCheminTraitement()));
  } catch (const Exception&) {
    page.clear();
  }
  // An absent component, an unread template and a caught Exception all arrive here with an empty
  // page and get the same answer.
  if (page.empty()) {
    AConnexion.RepondreNonTrouve();
    return;
  }
  AConnexion.SetTexteReponse(page);
}

// A mobile space takes the theme of its ordinary counterpart, so the theme function does not
// receive any of these three mobile kinds. Without a function, theme 0 is used. The pair is in the
// order in which ComposerPage reads it: %COULEURCLAIRE%, then %COULEURFONCE%.
std::array<std::string, 2> CouleursEspaceRedirection(
    int32_t AGenreEspace, const std::function<int32_t(int32_t AGenre)>& AThemeDeGenre) {
  int32_t genre = AGenreEspace;
  if (genre == Mobile_Eleve)
    genre = Espace_Eleve;
  else if (genre == Mobile_Parent)
    genre = Espace_Parent;
  else if (genre == Mobile_Professeur)
    genre = Espace_Professeur;
  std::array<std::string, 2> couleurs;
  THttpNavigateur::CouleursTheme(AThemeDeGenre ? AThemeDeGenre(genre) : 0, couleurs[0],
                                 couleurs[1]);
  return couleurs;
}

// The kind selects the folder and the installer's name, the version the rest. Kind 2 with version
// 1, 2, 3, 4 gives an address that ends in /zav/v1.0/exe/Install_ZAVclient_FR120304.exe.
std::string GetUrlInstallClient(int32_t AGenre, const std::array<uint32_t, 4>& AVersion,
                                const std::string& AAdresseTelechargement) {
  std::string installeur;
  std::string dossier;
  if (AGenre == 2) {
    installeur = "Install_ZAVclient_FR";
    dossier = "zav";
  } else if (AGenre == 3) {
    installeur = "Install_CVNclient_FR";
    dossier = "cv";
  }
  // Four 32-bit numbers of at most 10 digits and the final zero take 41 characters, so 64 are
  // enough. Only the last two numbers are padded to two digits.
  char numeros[64];
  std::snprintf(numeros, sizeof numeros, "%u%u%.2u%.2u", AVersion[0], AVersion[1], AVersion[2],
                AVersion[3]);
  return AAdresseTelechargement + "/" + dossier + "/v" + std::to_string(AVersion[0]) + ".0/exe/" +
         installeur + numeros + ".exe";
}

std::string FormaterAvecVersion(const std::string& AFormat,
                                const std::array<uint32_t, 4>& AVersion) {
  const std::string version = std::to_string(AVersion[0]) + "." + std::to_string(AVersion[1]) +
                              "." + std::to_string(AVersion[2]) + "." + std::to_string(AVersion[3]);
  std::string texte = Remplacer(AFormat, "%0:s", version);
  return Remplacer(texte, "%s", version);
}

void EnregistrerTraitementRequeteHebergementRedirection() {
  // Groups the two separate strings in a table so that they are declared like kLibelles; static
  // gives it the same lifetime.
  static constexpr TChaineRessource kChaines[] = {kSTitre, kSLien};
  DeclarerChainesRessources(kChaines);
  DeclarerChainesRessources(kLibelles);
}

}  // namespace calvane
