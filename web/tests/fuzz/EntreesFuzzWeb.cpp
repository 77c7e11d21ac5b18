#include "web/tests/fuzz/EntreesFuzzWeb.h"

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "http/texte/HttpChaine.h"
#include "sessions/json/JSONUtilitaire.h"
#include "web/saisie/DictionnaireFlux.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/utilitaires/UtilitaireDivers.h"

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
  Essayer([&] { TUtilitaireHttpDialogueServeurMrv::MessageErreurSaisie(*objet); });
}

constexpr TEntreeFuzz KEntreesWeb[] = {
    {"web_dictionnaire_flux", &DictionnaireFlux},
    {"web_parametres_json", &ParametresJson},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzWeb() {
  return KEntreesWeb;
}

const TEntreeFuzz* EntreeFuzzWeb(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntreesWeb, ANom);
}

}  // namespace calvane::fuzz
