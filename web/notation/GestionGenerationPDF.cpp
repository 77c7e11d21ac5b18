#include "web/notation/GestionGenerationPDF.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

void TParametresGenerationPDF::Lire(const boost::json::object& AJSON) {
  const boost::json::value* options = AJSON.if_contains("options");
  const boost::json::object* objet = options != nullptr ? options->if_object() : nullptr;
  auto valeur = [&](const char* ACle) {
    return objet != nullptr ? objet->if_contains(ACle) : nullptr;
  };
  const boost::json::value* portrait = valeur("portrait");
  if (portrait == nullptr || !portrait->is_bool())
    throw Exception(NomClasse() + " Erreur orientation");
  Portrait = portrait->as_bool();
  const boost::json::value* taille = valeur("taillePolice");
  if (taille == nullptr || !taille->is_number())
    throw Exception(NomClasse() + " Erreur TaillePolice");
  TaillePolice = taille->to_number<double>();
  const boost::json::value* minimum = valeur("taillePoliceMin");
  if (minimum == nullptr || !minimum->is_number())
    throw Exception(NomClasse() + " Erreur TaillePoliceMin");
  TaillePoliceMin = minimum->to_number<double>();
}

}  // namespace calvane
