/*
 * Reads and checks the parameters shared by the PDF kinds. Lire fetches the "options" object and
 * passes it to the typed readers, which end in Erreur on a bad value, so a derived class gets
 * either a value within its bounds or an exception. Derived kinds influence the shared reading
 * through NomClasse, which heads the error text, and TaillePoliceMax, which sets the upper size.
 */
#include "web/notation/GestionGenerationPDF.h"

#include <algorithm>
#include <cmath>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "sessions/reponses/XmlUtilitaireXi.h"

namespace calvane {

// In the default rounding mode 8.25 points give 82.5 and then 82, while 8.75 give 87.5 and then
// 88.
int32_t TaillePoliceEnDixiemes(double APoints) {
  return static_cast<int32_t>(std::nearbyint(APoints * 10));
}

const boost::json::object* TParametresGenerationPDF::Options(const boost::json::object& AJSON) {
  const boost::json::value* options = AJSON.if_contains("options");
  return options != nullptr ? options->if_object() : nullptr;
}

void TParametresGenerationPDF::Erreur(const char* AErreur) const {
  throw Exception(NomClasse() + " Erreur " + AErreur);
}

bool TParametresGenerationPDF::LireBooleen(const boost::json::object* AOptions, const char* ACle,
                                           const char* AErreur) const {
  const boost::json::value* valeur = AOptions != nullptr ? AOptions->if_contains(ACle) : nullptr;
  // Erreur does not return, so the line below it runs with a boolean that exists.
  if (valeur == nullptr || !valeur->is_bool()) Erreur(AErreur);
  return valeur->as_bool();
}

double TParametresGenerationPDF::LireNombre(const boost::json::object* AOptions, const char* ACle,
                                            const char* AErreur, double AMin, double AMax) const {
  const boost::json::value* valeur = AOptions != nullptr ? AOptions->if_contains(ACle) : nullptr;
  if (valeur == nullptr || !valeur->is_number()) Erreur(AErreur);
  const double nombre = valeur->to_number<double>();
  // Comparisons with NaN are false, so the bounds alone would let it through.
  if (!std::isfinite(nombre) || nombre < AMin || nombre > AMax) Erreur(AErreur);
  return nombre;
}

int32_t TParametresGenerationPDF::LireEntier(const boost::json::object* AOptions, const char* ACle,
                                             const char* AErreur, int32_t AMin,
                                             int32_t AMax) const {
  const boost::json::value* valeur = AOptions != nullptr ? AOptions->if_contains(ACle) : nullptr;
  // A number stored as a double is refused even when whole, such as 2.0.
  if (valeur == nullptr || !(valeur->is_int64() || valeur->is_uint64())) Erreur(AErreur);
  // Tested unsigned before the conversion below: 9223372036854775808 would turn negative as an
  // int64.
  if (valeur->is_uint64() && valeur->get_uint64() > static_cast<uint64_t>(AMax)) Erreur(AErreur);
  const int64_t entier =
      valeur->is_int64() ? valeur->get_int64() : static_cast<int64_t>(valeur->get_uint64());
  if (entier < AMin || entier > AMax) Erreur(AErreur);
  return static_cast<int32_t>(entier);
}

uint32_t TParametresGenerationPDF::LireRessource(const TXmlUtilitaireXi* AUtilitaire,
                                                 const boost::json::object& AJSON,
                                                 const char* ACle) {
  const boost::json::value* valeur = AJSON.if_contains(ACle);
  uint32_t numero = 0;
  if (AUtilitaire != nullptr && valeur != nullptr)
    AUtilitaire->GetNumeroJSON(valeur->if_object(), numero);
  return numero;
}

void TParametresGenerationPDF::Lire(const TXmlDonnee& /*AXmlDonnee*/,
                                    const boost::json::object& AJSON) {
  const boost::json::object* options = Options(AJSON);
  Portrait = LireBooleen(options, "portrait", "orientation");
  TaillePolice =
      LireNombre(options, "taillePolice", "TaillePolice", KTaillePoliceMinPDF, TaillePoliceMax());
  // TaillePolice must already be read: sizes 8 and minimum 10 give a minimum of 8.
  TaillePoliceMin = std::min(TaillePolice, LireNombre(options, "taillePoliceMin", "TaillePoliceMin",
                                                      KTaillePoliceMinPDF, TaillePoliceMax()));
}

}  // namespace calvane
