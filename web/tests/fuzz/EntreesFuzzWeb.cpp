#include "web/tests/fuzz/EntreesFuzzWeb.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/texte/Utf16.h"
#include "foundation/formatage/HttpChaine.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/reponses/XmlUtilitaireXi.h"
#include "web/cahierdetexte/LecteurElementsCDT.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/OffuscateurJavascript.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"
#include "web/gadgets/GestionnaireGadgets.h"
#include "web/ical/ParametresLienCalendrier.h"
#include "web/livret/CvlGestionGenerationPDF_LivretScolaire.h"
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"
#include "web/notation/CvlGestionGenerationPDF_ReleveDeNotes.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"
#include "web/saisie/DictionnaireFlux.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/utilitaires/UtilitaireDivers.h"
#include "web/viescolaire/LecteurParametresAppel.h"
#include "web/viescolaire/TypesEvenementsVieScolaire.h"

namespace calvane::fuzz {
namespace {

// The attachments of an entry as the data server sends them back after a call.
void DictionnaireFlux(std::span<const uint8_t> AOctets) {
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter formateur(flux);
  Essayer([&] {
    TDictionnaireFlux dictionnaire;
    dictionnaire.Deserialiser(formateur, TFSTout::Format());
  });
}

// One level of a call's parameters, each name read by every reader the calls use.
void LireParametres(const boost::json::object* AObjet, int32_t AProfondeur) {
  if (!AObjet || AProfondeur > 8) return;
  for (const auto& paire : *AObjet) {
    const std::string_view nom = paire.key();
    std::string texte;
    int64_t entier = 0;
    uint32_t cardinal = 0;
    double reel = 0;
    bool booleen = false;
    TDateTime date = 0;
    TypeGenreOngletInternet onglet{};
    TJSONUtilitaire::GetString(AObjet, nom, -1, texte);
    if (TJSONUtilitaire::GetString(AObjet, nom, 5, texte) && texte.size() > 5 * 4) __builtin_trap();
    TJSONUtilitaire::GetStringBrute(AObjet, nom, texte);
    TJSONUtilitaire::GetInteger(AObjet, nom, entier);
    TJSONUtilitaire::GetCardinal(AObjet, nom, cardinal);
    TJSONUtilitaire::GetDouble(AObjet, nom, reel);
    TJSONUtilitaire::GetBoolean(AObjet, nom, booleen);
    TJSONUtilitaire::GetDateTime(AObjet, nom, false, date);
    TJSONUtilitaire::GetDateTime(AObjet, nom, true, date);
    TUtilitaireDivers::GetOngletJSON(AObjet, nom, onglet);
    for (uint32_t genre = 0; genre < KNombreTypesHttpVariable; ++genre) {
      const auto type = static_cast<TypeHttpVariable>(genre);
      TJSONUtilitaire::GetVariable(AObjet, nom, type);
      if (TJSONUtilitaire::GetVariable(AObjet, nom, texte, type) &&
          type == TypeHttpVariable::TypeHttpDomaine)
        THttpChaine::StringCourteToTypeDomaine(texte);
    }
    TJSONUtilitaire::GetLibelle(TJSONUtilitaire::GetObjet(AObjet, nom), texte);
    LireParametres(TJSONUtilitaire::GetObjet(AObjet, nom), AProfondeur + 1);
    for (const boost::json::object* element :
         TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(AObjet, nom)))
      LireParametres(element, AProfondeur + 1);
  }
}

// The parameters of a web call as the browser sends them, and an input error
// of the data server read back for the browser.
void ParametresJson(std::span<const uint8_t> AOctets) {
  std::optional<boost::json::object> objet = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!objet) return;
  LireParametres(&*objet, 0);
  // The element arrays of a search ("salles", "classes"...) and its single elements, read by a
  // table's row builder: none names a row of an empty base.
  static const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  static const TXmlUtilitaireXi cours(TableDeBase<TXiCours>(*base), nullptr);
  for (const auto& paire : *objet) {
    uint32_t numero = 0;
    if (cours.GetNumeroJSON(TJSONUtilitaire::GetObjet(&*objet, paire.key()), numero))
      __builtin_trap();
    for (const boost::json::object* element :
         TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(&*objet, paire.key())))
      if (cours.GetNumeroJSON(element, numero)) __builtin_trap();
  }
  Essayer([&] { TUtilitaireHttpDialogueServeurMrv::MessageErreurSaisie(*objet); });
}

// A script read from disk, cut into tokens and shrunk with every option, as a script and as a
// style sheet. Without options, the text comes back with its tokens in the same order.
void CodeJs(std::span<const uint8_t> AOctets) {
  std::string texte(Vue(AOctets));
  RendreUtf8Valide(texte);
  TParseurCodeJs parseur;
  parseur.SetChaine(texte);
  size_t tokens = 0;
  for (bool suite = parseur.AllerAuDebut(); suite; suite = parseur.Avancer())
    // Every token but the empty ones at line ends takes at least one character.
    if (++tokens > 2 * texte.size() + 2) __builtin_trap();
  const TypeOptionsOffuscation toutes = {TypeOptionOffuscation::TOO_SupprimerCommentaires,
                                         TypeOptionOffuscation::TOO_SupprimerCaracteresInutile,
                                         TypeOptionOffuscation::TOO_SupprimerAssert,
                                         TypeOptionOffuscation::TOO_SupprimerZoneDEBUG};
  for (bool feuilleDeStyle : {false, true}) {
    TOffuscateurJavascript offuscateur(feuilleDeStyle, [](const std::string&) {});
    offuscateur.OffuscerChaine(texte, "fuzz.js", 40, toutes);
    const std::string brut = offuscateur.OffuscerChaine(texte, "fuzz.js", 0, {});
    // Nothing is dropped but line ends: the shrunk text is never longer than the text with
    // every line break written as CR LF.
    if (brut.size() > 2 * texte.size()) __builtin_trap();
  }
}

// A web client's declarations read from the folder beside the program: the bytes up to the
// first NUL are "main.xml", the rest its sub-declaration "Espace\Declaration\A.xml".
void DeclarationFichiers(std::span<const uint8_t> AOctets) {
  namespace fs = std::filesystem;
  // One folder per fuzzing process, removed when the process ends.
  struct TDossierTemporaire {
    fs::path Chemin =
        fs::temp_directory_path() / ("calvane_fuzz_declaration_" + TQSFactoryGUID::CreateGUIDHexa());
    ~TDossierTemporaire() {
      std::error_code erreur;
      fs::remove_all(Chemin, erreur);
    }
  };
  static const TDossierTemporaire dossier;
  const fs::path& racine = dossier.Chemin;
  const std::string_view octets = Vue(AOctets);
  const size_t separateur = octets.find('\0');
  fs::create_directories(racine / "wwwroot" / "Espace" / "Declaration");
  std::ofstream(racine / "wwwroot" / "Espace" / "Declaration" / "main.xml", std::ios::binary)
      << octets.substr(0, separateur);
  std::ofstream(racine / "wwwroot" / "Espace" / "Declaration" / "A.xml", std::ios::binary)
      << (separateur == std::string_view::npos ? std::string_view()
                                               : octets.substr(separateur + 1));
  TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  const TypeOptionsCommunProduitsFichiersInternet sauvegarde = options;
  options.ActiverLectureRessource = false;
  Essayer([&] {
    TDeclarationFichiersHttp declaration("Espace\\Declaration\\main.xml", racine.string(), "Fuzz");
    for (uint32_t espace : {0u, 1u, 13u}) {
      declaration.ComposeCssEtScriptDEspace(espace, 1);
      declaration.GetListeFichiersJs(espace);
    }
  });
  options = sauvegarde;
}

// The path of a request to a published file: the name looked up uses "\\" alone, and the space
// is one byte.
void UrlFichierPublie(std::span<const uint8_t> AOctets) {
  const TypeUrlFichierPublie url =
      TTraitementRequeteFichierHttp::AnalyserUrl(std::string(Vue(AOctets)));
  if (url.NomRelatif.find('/') != std::string::npos) __builtin_trap();
  if (url.GenreEspace > 255) __builtin_trap();
}

// The query of a calendar link with the further query its "param" carries: the weeks are
// within the year and the object is one byte, whatever the text.
void LienCalendrier(std::span<const uint8_t> AOctets) {
  Essayer([&] {
    const TypeParametresLienCalendrier parametres =
        LireParametresLienCalendrier(std::string(Vue(AOctets)));
    if (parametres.Domaine.EstVide() || parametres.Domaine.DerniereSemaine() > 52) __builtin_trap();
  });
}

// The parameter element of a call sheet's request as the browser sends it, each child read by
// every reader of the roll-call pages. The lessons' table is empty: no text names a row of it.
void ParametresAppel(std::span<const uint8_t> AOctets) {
  static const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  static const TXmlUtilitaireXi cours(TableDeBase<TXiCours>(*base), nullptr);
  Essayer([&] {
    TLimitesLectureXml limites;
    limites.FTailleMax = size_t{1} << 16;
    limites.FProfondeurMax = 16;
    const TDocumentXml document = TDocumentXml::Charger(Vue(AOctets), limites);
    const TLecteurParametresAppel lecteur(document.ElementDocument());
    for (const char* nom : {"Cours", "Classe", "Groupe", "Professeur", "Date", "DateDecompte",
                            "PlaceDebut", "PlaceFin", "Affichage", "GenreDecompte", "NumeroSemaine",
                            "Eleve", "Absence", "Periode", "AvecListeMedias"}) {
      if (lecteur.Ligne(&cours, nom) != 0) __builtin_trap();
      lecteur.Date(nom);
      lecteur.Booleen(nom, false);
      uint32_t valeur = 0;
      lecteur.Cardinal(nom, valeur);
      if (lecteur.Genre(nom, dcPersonnalise, dcMoisEnCours) > dcPersonnalise) __builtin_trap();
    }
  });
}

// The homework-book elements a page asks for in full: at most the bounded count is read, and
// none of them names a row of the base's empty tables.
void ElementsCDT(std::span<const uint8_t> AOctets) {
  static const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  static const TXmlUtilitaireXi contenus(TableDeBase<TXiContenuDeCours>(*base), nullptr);
  static const TXmlUtilitaireXi travaux(TableDeBase<TXiTravailAFaire>(*base), nullptr);
  Essayer([&] {
    TLimitesLectureXml limites;
    limites.FTailleMax = size_t{1} << 16;
    limites.FProfondeurMax = 16;
    const TDocumentXml document = TDocumentXml::Charger(Vue(AOctets), limites);
    if (!LireElementsCDT(document.ElementDocument(), contenus, travaux).empty()) __builtin_trap();
  });
}

// A desktop gadget's call ("ParametresGadget": its version and its enciphered kind, space and
// pupil) as it reaches "/appelGadget"; whatever comes, the answer is a document.
void ParametresGadget(std::span<const uint8_t> AOctets) {
  static const TCryptageInternetEspaces cryptage;
  TContexteInstallGadgets contexte;
  contexte.CleGadget = "0123456789ABCDEF";
  contexte.Cryptage = &cryptage;
  contexte.LireRessource = [](const std::string&, std::string&) { return false; };
  contexte.JournalAdmin = [](const std::string&, int, const std::string&) {};
  contexte.NotifieurMessagesServeur = [](const std::string&) {};
  TRef<TGestionnaireGadgets> gadgets =
      Creer<TGestionnaireGadgets>(contexte, []() -> TBaseXiMrv* { return nullptr; });
  if (gadgets->Reponse(std::string(Vue(AOctets))).find("<Racine") == std::string::npos)
    __builtin_trap();
}

// A "GenerationPDF" request's data read by the report card's, the transcript's, the
// timetable's and the booklet's parameters:
// refused with the class's message, or read with every size within the options' bounds.
void PdfParametres(std::span<const uint8_t> AOctets) {
  static const std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  static const TXmlDonnee xml(*base);
  std::optional<boost::json::object> objet = TJSONUtilitaire::Parse(Vue(AOctets));
  if (!objet) return;
  auto verifier = [](const TParametresGenerationPDFNotation& AParametres) {
    if (AParametres.TaillePolice < KTaillePoliceMinPDF ||
        AParametres.TaillePolice > KTaillePoliceMaxPDF ||
        AParametres.TaillePoliceMin > AParametres.TaillePolice ||
        AParametres.TaillePolicePiedMin > AParametres.TaillePolicePied ||
        AParametres.HauteurServiceMin < KHauteurServiceMinPDF ||
        AParametres.HauteurServiceMax > KHauteurServiceMaxPDF ||
        AParametres.HauteurServiceMin > AParametres.HauteurServiceMax)
      __builtin_trap();
  };
  Essayer([&] {
    TParametresGenerationPDF_Bulletin bulletin;
    bulletin.Lire(xml, *objet);
    verifier(bulletin);
  });
  Essayer([&] {
    TParametresGenerationPDF_ReleveDeNotes releve;
    releve.Lire(xml, *objet);
    verifier(releve);
  });
  Essayer([&] {
    TParametresGenerationPDF_ZAV emploi;
    emploi.Lire(xml, *objet);
    if (emploi.TaillePolice < KTaillePoliceMinPDF ||
        emploi.TaillePolice > KTaillePoliceMaxEmploiPDF ||
        emploi.TaillePoliceMin < KTaillePoliceMinPDF ||
        emploi.TaillePoliceMin > emploi.TaillePolice || static_cast<uint8_t>(emploi.Renvoi) > 3)
      __builtin_trap();
  });
  // The booklet's reader never refuses: a pupil's booklet, sizes untouched.
  TParametresGenerationPDF_LivretScolaire livret;
  livret.Lire(xml, *objet);
  if (livret.GenreRessource != static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Eleve) ||
      livret.TaillePolice != 0 || livret.TaillePoliceMin != 0)
    __builtin_trap();
}

constexpr TEntreeFuzz KEntreesWeb[] = {
    {"web_dictionnaire_flux", &DictionnaireFlux},
    {"web_parametres_json", &ParametresJson},
    {"web_code_js", &CodeJs},
    {"web_declaration_fichiers", &DeclarationFichiers},
    {"web_url_fichier_publie", &UrlFichierPublie},
    {"web_lien_calendrier", &LienCalendrier},
    {"web_parametres_appel", &ParametresAppel},
    {"web_elements_cdt", &ElementsCDT},
    {"web_parametres_gadget", &ParametresGadget},
    {"web_pdf_parametres", &PdfParametres},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzWeb() {
  return KEntreesWeb;
}

const TEntreeFuzz* EntreeFuzzWeb(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntreesWeb, ANom);
}

}  // namespace calvane::fuzz
