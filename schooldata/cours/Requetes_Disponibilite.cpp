/*
 * Turns a resource into the one whose availability rows count for it, by table lookup; the
 * returned kind can differ from AGenre, so callers need both fields.
 */
#include "schooldata/cours/Requetes_Disponibilite.h"

#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"

namespace calvane {

TypeGenreRessourceEtNumero TRequetesDisponibilite::RessourceDesDisponibilites(
    TypeGenreRessource AGenre, uint32_t ANumero) {
  switch (AGenre) {
    case PartieDivision:
      return {TypeGenreRessource::Classe, FParties.NumeroClasse(ANumero)};
    case Salle:
      return {Salle, FRelationsSalles.RacineDeSalle(ANumero)};
    default:
      return {AGenre, ANumero};
  }
}

}  // namespace calvane
