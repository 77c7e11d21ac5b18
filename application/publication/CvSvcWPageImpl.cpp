/*
 * Answers a portal's request for the first page of a teacher, a parent or a pupil. The three
 * public methods and the operations added by Enregistrer all lead to PremierePage, which deciphers
 * the identifier, strips its random characters, checks that the space is published and asks the
 * token manager for a token. The outcome travels as one string, either the token or an error text,
 * and PageDeResultat tells them apart by comparing texts. The page is then mixed with random
 * characters and enciphered with the same cipher, errors included.
 */
#include "application/publication/CvSvcWPageImpl.h"

#include <charconv>

#include "foundation/texte/Hachage.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "sessions/cryptage/CryptageInternet.h"

namespace calvane {

namespace {

constexpr int32_t KLongueurAleas = 16;
constexpr const char* KResultatErreurPublication = "Erreur Publication";
constexpr const char* KResultatErreurAlea = "Erreur Alea";
constexpr const char* KPrefixeErreurIdentification = "Erreur Identification ";
// Must stay equal to KPrefixeErreurIdentification followed by the label GenreOperation gives an
// unknown kind, since PremierePage builds its text by joining those two and PageDeResultat
// compares with this one.
constexpr const char* KErreurGenreInconnu = "Erreur Identification Genre Utilisateur Inconnu";

// Utilisateur goes to the token manager, MotEspace into the address of the second frame, and
// Libelle into the error texts.
struct TGenreOperation {
  TypeUtilisateurInternet Utilisateur;
  const char* MotEspace;
  const char* Libelle;
};

TGenreOperation GenreOperation(TypeOperationPremierePage AGenre) {
  switch (AGenre) {
    case OPP_Professeur:
      return {UI_Professeur, "professeur", "Professeur"};
    case OPP_Parent:
      return {UI_Responsable, "parent", "Responsable"};
    case OPP_Eleve:
      return {UI_Eleve, "eleve", "Eleve"};
  }
  // Reached for a value outside the three enumerators, so the callers still get usable strings and
  // no null pointer.
  return {UI_Aucun, "aucun", "Genre Utilisateur Inconnu"};
}

std::string PageErreur(const std::string& ATexte) {
  return "<HTML><BODY>" + ATexte + ". <BR>Connexion impossible.</BODY></HTML>\r\n";
}

// Reads a whole number without ever failing: an absent key gives 0, and from_chars leaves the 0 in
// place when the text has no leading digits or overflows. So "12abc" gives 12, while "abc", " 12"
// and "99999999999" give 0.
int32_t Entier(const TInvocateurSoapSvcW::TParametres& AParametres, const std::string& ACle) {
  auto trouve = AParametres.find(ACle);
  if (trouve == AParametres.end()) return 0;
  int32_t valeur = 0;
  const std::string& texte = trouve->second;
  std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return valeur;
}

}  // namespace

// AParametres must not be null, as PremierePage uses it unchecked. The address and the token
// manager come as functions so that each call sees their present value; either function may be
// empty.
ICvSvcWPageImpl::ICvSvcWPageImpl(TRef<IGestionParametresENT> AParametres,
                                 std::function<std::string()> AAdressePublique,
                                 std::function<TMrvHttpEnt*()> AJetonsENT)
    : FParametres(std::move(AParametres)),
      FAdressePublique(std::move(AAdressePublique)),
      FJetonsENT(std::move(AJetonsENT)) {}

std::string ICvSvcWPageImpl::GetPremierePageProfesseur(
    const std::string& AIdentifiant, const std::optional<TypeMarquageXiti>& AMarquageXITI) {
  return PremierePage(OPP_Professeur, AIdentifiant, AMarquageXITI);
}

std::string ICvSvcWPageImpl::GetPremierePageParent(
    const std::string& AIdentifiant, const std::optional<TypeMarquageXiti>& AMarquageXITI) {
  return PremierePage(OPP_Parent, AIdentifiant, AMarquageXITI);
}

std::string ICvSvcWPageImpl::GetPremierePageEleve(
    const std::string& AIdentifiant, const std::optional<TypeMarquageXiti>& AMarquageXITI) {
  return PremierePage(OPP_Eleve, AIdentifiant, AMarquageXITI);
}

std::string ICvSvcWPageImpl::PremierePage(TypeOperationPremierePage AGenre,
                                          const std::string& AIdentifiant,
                                          const std::optional<TypeMarquageXiti>& AMarquageXITI) {
  // The secret shared with the portals keys the cipher of both ways; the portals encipher each
  // block on its own (ECB, no vector), so a chained cipher reads only an identifier's first block.
  std::string secret = FParametres->GetMotDePasseIdentifiantENT().EnClair();
  // An MD5 digest is 16 bytes long, exactly the key size of AES-128.
  const TChiffreurAES128 chiffreur(HacherMD5(secret).Valeur, TypeModeAES::ECB);
  // The clear secret is overwritten as soon as the key is derived, as nothing below needs it.
  secret.assign(secret.size(), '\0');

  std::string aleas, resultat;
  const std::string clair =
      TCryptageInternet::TryFluxDecrypteStringWebService(AIdentifiant, chiffreur);
  std::string identifiant;
  // The order of the tests decides which error is reported: an unreadable identifier comes before
  // an unpublished space, and that before a missing base. Clearing aleas drops whatever a failed
  // split left there, which forces the new characters drawn below.
  if (clair.empty() || !THttpCryptage::SupprimerAleas(clair, KLongueurAleas, aleas, identifiant)) {
    resultat = KResultatErreurAlea;
    aleas.clear();
  } else if (!FParametres->GetRessourceENTPubliee(static_cast<int32_t>(AGenre))) {
    resultat = KResultatErreurPublication;
  } else if (TMrvHttpEnt* jetons = GetHttpEnt()) {
    // The returned text is kept as it is: PageDeResultat shows an error page if it matches one of
    // the error texts, and otherwise takes it for the token. A call without marking gets the
    // default one.
    resultat = jetons->CreerUnJetonUtilisateurENT(
        identifiant, AMarquageXITI.value_or(TMrvHttpEnt::InitialiserMarqueurXiti()),
        GenreOperation(AGenre).Utilisateur);
  } else {
    // No base attached: nobody can be identified.
    resultat = KPrefixeErreurIdentification + std::string(GenreOperation(AGenre).Libelle);
  }
  // The reply is mixed with the 16 characters the portal sent; an identifier too short to
  // carry them all gets 16 new ones, which the portal learns from the page.
  if (aleas.size() != KLongueurAleas) aleas = TCryptageInternet::GenererAleas(KLongueurAleas);
  // The address is asked for at each request, so a change of it shows in the next page.
  const std::string page =
      PageDeResultat(resultat, AGenre, FAdressePublique ? FAdressePublique() : std::string());
  return TCryptageInternet::FluxCrypteStringWebService(THttpCryptage::AjouterAleas(page, aleas),
                                                       chiffreur);
}

std::string ICvSvcWPageImpl::PageDeResultat(const std::string& AResultat,
                                            TypeOperationPremierePage AGenre,
                                            const std::string& AAdressePublique) {
  std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
  const TGenreOperation genre = GenreOperation(AGenre);
  if (AResultat == KResultatErreurPublication)
    return page + PageErreur("Erreur pas de publication");
  if (AResultat == KResultatErreurAlea) return page + PageErreur("Erreur dans les aleas");
  // This test has to precede the prefix test, because the text also starts with "Erreur
  // Identification " and would otherwise get the general page.
  if (AResultat == KErreurGenreInconnu) return page + PageErreur(KErreurGenreInconnu);
  if (AResultat.starts_with(KPrefixeErreurIdentification))
    return page + PageErreur("Erreur Identifiant " + std::string(genre.Libelle));
  // Exactly one slash must separate the address from the page names; an empty address becomes "/",
  // which makes the frames relative to the root of the host.
  std::string adresse = AAdressePublique;
  if (adresse.empty() || adresse.back() != '/') adresse += '/';
  // Starts with the quote that closes src and ends with the one that opens the scrolling value, so
  // each frame line supplies "no" or "yes" right after it.
  const char* const kAttributs = "\" noresize marginwidth=\"0\" marginheight=\"0\" scrolling=\"";
  for (const std::string& ligne : {
           std::string("<html>"),
           std::string("<head>"),
           std::string("<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />"),
           std::string("</head>"),
           std::string(" <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">"),
           "  <frame name=\"" + AResultat + "\" src=\"" + adresse + "espaceent" + kAttributs +
               "no\" frameborder=\"0\">",
           "  <frame id=\"ajax\" src=\"" + adresse + "connexionent?espace=" + genre.MotEspace +
               kAttributs + "yes\" frameborder=\"0\">",
           std::string(" </frameset>"),
           std::string("</html>"),
       })
    page += ligne + "\r\n";
  return page;
}

// The handlers keep this object's address, so it must live as long as the invoker can call them.
// The kind is copied into each handler because the table is local to this method.
void ICvSvcWPageImpl::Enregistrer(TInvocateurSoapSvcW& AInvocateur) {
  const struct {
    const char* Nom;
    TypeOperationPremierePage Genre;
  } operations[] = {{"GetPremierePageProfesseur", OPP_Professeur},
                    {"GetPremierePageParent", OPP_Parent},
                    {"GetPremierePageEleve", OPP_Eleve}};
  for (const auto& operation : operations)
    AInvocateur.AjouterOperation(
        operation.Nom,
        [this, genre = operation.Genre](const TInvocateurSoapSvcW::TParametres& AParametres) {
          // A call without the parameter is still processed, with an empty identifier, so the
          // portal gets an answer from PremierePage in any case.
          auto identifiant = AParametres.find("AIdentifiant");
          return PremierePage(
              genre, identifiant == AParametres.end() ? std::string() : identifiant->second,
              MarquageXitiDeParametres(AParametres));
        });
}

// The bare "AMarquageXITI" key decides: members sent without it are ignored. Once it is there, a
// missing numeric member counts as 0 and a missing ID_PERSO keeps the default of the structure.
std::optional<TypeMarquageXiti> MarquageXitiDeParametres(
    const TInvocateurSoapSvcW::TParametres& AParametres) {
  if (!AParametres.contains("AMarquageXITI")) return std::nullopt;
  TypeMarquageXiti marquage;
  marquage.ID_COLLECTIVITE = Entier(AParametres, "AMarquageXITI.ID_COLLECTIVITE");
  marquage.ID_PROJET = Entier(AParametres, "AMarquageXITI.ID_PROJET");
  marquage.ID_ETAB = Entier(AParametres, "AMarquageXITI.ID_ETAB");
  marquage.ID_PLATEFORME = Entier(AParametres, "AMarquageXITI.ID_PLATEFORME");
  marquage.ID_PROFIL = Entier(AParametres, "AMarquageXITI.ID_PROFIL");
  auto perso = AParametres.find("AMarquageXITI.ID_PERSO");
  if (perso != AParametres.end()) marquage.ID_PERSO = perso->second;
  return marquage;
}

}  // namespace calvane
