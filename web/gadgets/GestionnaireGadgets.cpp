/*
 * Answers the calls of installed desktop gadgets and hands out a pupil's package, leaving the
 * building of packages to FInstallations. Both hold the same context, so values enciphered into a
 * package are deciphered here with the same key. A call goes through four steps: decipher the
 * parameters, check that the service is available, compare versions, write the XML answer; an
 * error in one step skips the later checks. The school base is asked for anew on each request and
 * may be null.
 */
#include "web/gadgets/GestionnaireGadgets.h"

#include <array>
#include <charconv>
#include <vector>

#include "foundation/texte/ChaineRessource.h"
#include "http/cryptage/HttpCryptage.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/authentification/RequetesEspacesBase.h"
#include "sessions/reponses/XmlUtilitairesXiMrv.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSErreurMiseAJour{
    "GestionnaireGadgets_SErreurMiseAJour", 97930,
    "Nouvelle version disponible. <br>Vous devez mettre à jour votre gadget."};
constexpr TChaineRessource kSErreurReinstallation{"GestionnaireGadgets_SErreurReinstallation",
                                                  97931, "Vous devez réinstaller votre gadget."};
constexpr TChaineRessource kSErreurIndisponible{
    "GestionnaireGadgets_SErreurIndisponible", 97932,
    "Le cahier de textes est actuellement indisponible"};
constexpr TChaineRessource kSMiseAJourDisponible{"GestionnaireGadgets_SMiseAJourDisponible", 97933,
                                                 "mise à jour gadget disponible"};

constexpr uint8_t KOngletCompteGadget = 35;
constexpr uint32_t KEspaceEleve = 3;

const TLimitesLectureXml KLimitesAppelGadget{size_t{1} << 16, 8, false};

// The whole text must be a decimal number that fits 32 bits: "12" is read, while "", "-1", "12a"
// and "4294967296" are refused. On "12a" AValeur already holds 12, so it must not be used after a
// false.
bool LireCardinal(const std::string& ATexte, uint32_t& AValeur) {
  if (ATexte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}

// "a.b.c" as three numbers; false for any other form.
bool LireVersion(const std::string& ATexte, std::array<uint32_t, 3>& AVersion) {
  size_t debut = 0;
  for (size_t i = 0; i < 3; ++i) {
    const size_t point = i < 2 ? ATexte.find('.', debut) : ATexte.size();
    if (point == std::string::npos) return false;
    if (!LireCardinal(ATexte.substr(debut, point - debut), AVersion[i])) return false;
    debut = point + 1;
  }
  return true;
}

std::string DocumentReponse(const std::function<void(const TNoeudXml&)>& ARemplir) {
  TDocumentXml document;
  const TNoeudXml racine = document.Noeud().CreerElement("Racine");
  document.SetElementDocument(racine);
  ARemplir(racine);
  return document.EnTexte();
}

void AjouterTexte(const TNoeudXml& AParent, const std::string& ANom, const std::string& ATexte) {
  TNoeudXml element = AParent.CreerElement(ANom);
  element.AjouterFils(element.CreerTexte(ATexte));
  TNoeudXml(AParent).AjouterFils(element);
}

}  // namespace

// FContexte is declared before FInstallations and so initialised first: it copies AContexte before
// the move takes its contents. Swapping the two members in the class could leave FContexte without
// its key.
TGestionnaireGadgets::TGestionnaireGadgets(TContexteInstallGadgets AContexte,
                                           std::function<TBaseXiMrv*()> ABaseCourante)
    : FContexte(AContexte),
      FInstallations(std::move(AContexte)),
      FBaseCourante(std::move(ABaseCourante)) {
  FInstallations.DeclarationInstallGadgets();
}

std::string TGestionnaireGadgets::NomEleve(uint32_t ANumeroEleve) const {
  TBaseXiMrv* base = FBaseCourante ? FBaseCourante() : nullptr;
  if (!base || ANumeroEleve == 0) return {};
  auto& eleves = TableDeBase<TXiEleve>(*base);
  if (!eleves.ArticleExiste(ANumeroEleve)) return {};
  const TypeEleve& eleve = eleves.Donnees(ANumeroEleve);
  return NomEtPrenomXmlUtilitaire(eleve.Nom, eleve.Prenom, false);
}

std::string TGestionnaireGadgets::NomFichierGadget(uint32_t ANumeroEleve, uint32_t /*AGenreEspace*/,
                                                   uint32_t AGenreGadget) {
  const std::string nom = NomEleve(ANumeroEleve);
  // The kind is checked before the cast because TypeHttpGadget holds 8 bits: 256 would become 0
  // and pass for HttpGadget_CahierDeTextes_Eleves.
  if (nom.empty() || AGenreGadget > HttpGadget_InfosDuJour_Eleves) return {};
  return TGestionnaireInstallGadgets::NommerFichierInstallGadget(
      static_cast<TypeHttpGadget>(AGenreGadget), nom);
}

std::unique_ptr<TStream> TGestionnaireGadgets::FluxGadget(IConnexionHttp& AConnexion,
                                                          uint32_t ANumeroEleve,
                                                          const std::string& ANomFichier,
                                                          uint32_t AGenreGadget,
                                                          uint32_t AGenreEspace) {
  const std::string nom = NomEleve(ANumeroEleve);
  if (nom.empty() || AGenreGadget > HttpGadget_InfosDuJour_Eleves) return nullptr;
  TBaseXiMrv* base = FBaseCourante();
  // The package carries the pupil's ident, not the row number; Reponse turns it back into a row
  // with NumeroDIdent.
  const uint32_t ident = TableDeBase<TXiEleve>(*base).IdentDeNumero(ANumeroEleve);
  return FInstallations.GenererFichierGadget(
      AConnexion, nom, ident, static_cast<TypeGenreEspace>(AGenreEspace),
      static_cast<TypeHttpGadget>(AGenreGadget), ANomFichier);
}

std::string TGestionnaireGadgets::ReponseAppelGadget(IConnexionHttp& /*AConnexion*/,
                                                     const std::string& AParametresGadget) {
  return Reponse(AParametresGadget);
}

std::string TGestionnaireGadgets::Reponse(const std::string& AParametresGadget) {
  int erreur = 0;
  std::string version;
  uint32_t genreGadget = 0, genreEspace = 0, ident = 0;
  try {
    const TDocumentXml document = TDocumentXml::Charger(AParametresGadget, KLimitesAppelGadget);
    // The version travels in clear, the three numbers enciphered. Unknown elements are passed
    // over, and an absent number stays 0, so a call without its space is refused further down as
    // unavailable.
    for (const TNoeudXml& fils : document.ElementDocument().Fils()) {
      if (fils.Type() != TypeNoeudXml::Element) continue;
      const std::string nom = fils.Nom();
      if (nom == "VersionGadget") {
        version = fils.Texte();
        continue;
      }
      uint32_t* valeur = nom == "donneeGenreGadget"         ? &genreGadget
                         : nom == "donneeGenreEspace"       ? &genreEspace
                         : nom == "donneeNumeroUtilisateur" ? &ident
                                                            : nullptr;
      if (!valeur) continue;
      const std::string clair = FContexte.Cryptage
                                    ? THttpCryptage::DecrypterDonneesGadget(
                                          fils.Texte(), FContexte.CleGadget, *FContexte.Cryptage)
                                    : std::string();
      // Without a cipher the text is empty and ends here too. One unreadable value condemns the
      // call, and a document that cannot be parsed gets the same answer.
      if (clair.empty() || !LireCardinal(clair, *valeur)) {
        erreur = KErreurReinstallation;
        break;
      }
    }
  } catch (const Exception&) {
    erreur = KErreurReinstallation;
  }

  bool annonce = false;
  if (erreur == 0) {
    TBaseXiMrv* base = FBaseCourante ? FBaseCourante() : nullptr;
    // Only space 3 with gadget kind 0 is served; kind 1 is answered as unavailable. A null base
    // stops here, before a table is opened.
    bool disponible = base && genreEspace == KEspaceEleve && genreGadget == 0;
    if (disponible) {
      TRequetesEspacesBase requetes(*base);
      auto& eleves = TableDeBase<TXiEleve>(*base);
      // The tab must be published for the space, and the ident must still lead to an existing row,
      // so a pupil removed from the base gets the error.
      disponible = requetes.OngletsPublies(static_cast<TypeGenreEspace>(genreEspace))
                       .Contient(KOngletCompteGadget) &&
                   eleves.ArticleExiste(eleves.NumeroDIdent(ident));
    }
    if (!disponible) erreur = KErreurIndisponible;
  }
  if (erreur == 0) {
    std::array<uint32_t, 3> gadget{}, recente{};
    // A version the gadget cannot tell is the oldest there is: it must be updated.
    if (!LireVersion(version, gadget)) gadget = {0, 0, 0};
    // An empty or malformed reference version skips the comparison, so a failed declaration does
    // not force updates.
    if (LireVersion(FInstallations.GetVersionRecent(static_cast<TypeHttpGadget>(genreGadget)),
                    recente)) {
      // The first two numbers force an update, the third merely announces one. Against 2.2.4, a
      // gadget at 2.1.9 gets error 1, 2.2.3 gets the Info text, and 2.2.4 or 3.0.0 gets neither.
      if (gadget[0] < recente[0] || (gadget[0] == recente[0] && gadget[1] < recente[1]))
        erreur = KErreurMiseAJour;
      else if (gadget[0] == recente[0] && gadget[1] == recente[1] && gadget[2] < recente[2])
        annonce = true;
    }
  }

  if (erreur != 0) {
    const TChaineRessource& message = erreur == KErreurMiseAJour        ? kSErreurMiseAJour
                                      : erreur == KErreurReinstallation ? kSErreurReinstallation
                                                                        : kSErreurIndisponible;
    return DocumentReponse([&](const TNoeudXml& ARacine) {
      AjouterTexte(ARacine, "Erreur", ChaineRessource(message));
      // The last child is the Erreur element just added, so this must follow AjouterTexte.
      TNoeudXml(ARacine.DernierFils()).SetAttribut("G", std::to_string(erreur));
    });
  }
  // The homework of the coming weeks is written by the homework helper once it serves
  // gadget calls; the answer already tells an installed gadget that it may be updated.
  return DocumentReponse([&](const TNoeudXml& ARacine) {
    // With nothing to announce, the answer is an empty Racine.
    if (annonce) AjouterTexte(ARacine, "Info", ChaineRessource(kSMiseAJourDisponible));
  });
}

void EnregistrerGestionnaireGadgets() {
  static constexpr std::array<TChaineRessource, 4> chaines{
      kSErreurMiseAJour, kSErreurReinstallation, kSErreurIndisponible, kSMiseAJourDisponible};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
