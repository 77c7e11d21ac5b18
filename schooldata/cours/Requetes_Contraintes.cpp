/*
 * Builds one constraint summary for a resource, whatever its kind, by reading the row of the
 * matching table and copying its limits into a single structure. ContraintesDeRessource clears the
 * summary, checks that the row exists and branches on the kind; teachers and classes lead on to a
 * second row through NumeroContraintes, while groups and rooms have no such row and keep zero
 * limits. The single-field getters rebuild the whole summary on each call and return one member of
 * it, so a caller that needs several fields does less work by asking for the summary once.
 */
#include "schooldata/cours/Requetes_Contraintes.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"

namespace calvane {

namespace {

// The fields the constraint rows share with the summary.
template <class TContraintes>
void CopierContraintesCommunes(const TContraintes& ASource, TypeContraintesRessource& ACible) {
  // Works on any row type that has these field names, here the class and the teacher constraint
  // rows. The guaranteed free days and half-days are not copied, so they stay zero for classes.
  ACible.TravailEnDemiJournee = ASource.TravailEnDemiJournee;
  ACible.MaxHeuresParJour = ASource.MaxHeuresParJour;
  ACible.MaxHeuresMatin = ASource.MaxHeuresMatin;
  ACible.MaxHeuresApresMidi = ASource.MaxHeuresApresMidi;
  ACible.MaxMatinsTravailles = ASource.MaxMatinsTravailles;
  ACible.MaxApresMidisTravailles = ASource.MaxApresMidisTravailles;
  ACible.JoursEcourtesAuPlusTotGarantis = ASource.JoursEcourtesAuPlusTotGarantis;
  ACible.NombreHeuresEcourteesAuPlusTot = ASource.NombreHeuresEcourteesAuPlusTot;
  ACible.JoursEcourtesAuPlusTardGarantis = ASource.JoursEcourtesAuPlusTardGarantis;
  ACible.NombreHeuresEcourteesAuPlusTard = ASource.NombreHeuresEcourteesAuPlusTard;
  ACible.JoursConcernesDemiPension = ASource.JoursConcernesDemiPension;
}

uint32_t Occurences(int32_t ANombre) {
  return static_cast<uint32_t>(ANombre);
}

}  // namespace

// Precondition: the class exists, since its row is read without a test. The summary is not cleared
// here either; the caller must have done it.
void TRequetesContraintes::ContraintesDeClasse(uint32_t AClasse,
                                               TypeContraintesRessource& AContraintes) {
  AContraintes.GenreRessource = TypeGenreRessource::Classe;
  AContraintes.NumeroRessource = AClasse;
  AContraintes.NombreDOccurences = 1;
  CopierContraintesCommunes(
      FContraintesClasse.ArticleOuDefaut(FClasses.Donnees(AClasse).NumeroContraintes),
      AContraintes);
}

void TRequetesContraintes::ContraintesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeContraintesRessource& AContraintes) {
  // Cleared before any early return, so nothing of an earlier resource survives. The kind of a
  // cleared summary reads Professeur, its default, so the kind alone does not tell that a resource
  // was found.
  AContraintes = {};
  switch (AGenre) {
    case Professeur: {
      if (!FProfesseurs.ArticleExiste(ANumero)) return;
      const TypeProfesseur& professeur = FProfesseurs.Donnees(ANumero);
      AContraintes.GenreRessource = Professeur;
      AContraintes.NumeroRessource = ANumero;
      AContraintes.NombreDOccurences = Occurences(professeur.NombreDOccurences);
      const TypeContraintesProfesseur contraintes =
          FContraintesProfesseur.ArticleOuDefaut(professeur.NumeroContraintes);
      CopierContraintesCommunes(contraintes, AContraintes);
      AContraintes.JoursLibresGarantis = contraintes.JoursLibresGarantis;
      AContraintes.DemiJoursLibresGarantis = contraintes.DemiJoursLibresGarantis;
      return;
    }
    case Groupe:
      if (!FGroupes.ArticleExiste(ANumero)) return;
      AContraintes.GenreRessource = Groupe;
      AContraintes.NumeroRessource = ANumero;
      AContraintes.NombreDOccurences = 1;
      return;
    case TypeGenreRessource::Classe:
      if (FClasses.ArticleExiste(ANumero)) ContraintesDeClasse(ANumero, AContraintes);
      return;
    case PartieDivision: {
      if (!FParties.ArticleExiste(ANumero)) return;
      const uint32_t classe = FParties.Donnees(ANumero).NumeroClasse;
      if (FClasses.ArticleExiste(classe)) ContraintesDeClasse(classe, AContraintes);
      // Must come after ContraintesDeClasse, which writes the class's number: part 12 of class 3
      // ends with the limits of class 3 under number 12. If the class is missing, the part is
      // still identified, with zero limits.
      AContraintes.GenreRessource = TypeGenreRessource::Classe;
      AContraintes.NumeroRessource = ANumero;
      AContraintes.NombreDOccurences = 1;
      return;
    }
    case Salle:
      if (!FSalles.ArticleExiste(ANumero)) return;
      AContraintes.GenreRessource = Salle;
      AContraintes.NumeroRessource = ANumero;
      AContraintes.NombreDOccurences = Occurences(FSalles.Donnees(ANumero).NombreDOccurences);
      return;
  }
}

// The field name serves both as the method name and as the member returned. A missing resource
// gives zero, as does a field its kind does not fill.
#define CALVANE_CHAMP_CONTRAINTES(Type, Champ)                                    \
  Type TRequetesContraintes::Champ(TypeGenreRessource AGenre, uint32_t ANumero) { \
    TypeContraintesRessource contraintes;                                         \
    ContraintesDeRessource(AGenre, ANumero, contraintes);                         \
    return contraintes.Champ;                                                     \
  }

CALVANE_CHAMP_CONTRAINTES(uint32_t, JoursLibresGarantis)
CALVANE_CHAMP_CONTRAINTES(uint32_t, DemiJoursLibresGarantis)
CALVANE_CHAMP_CONTRAINTES(uint32_t, JoursEcourtesAuPlusTotGarantis)
CALVANE_CHAMP_CONTRAINTES(uint32_t, NombreHeuresEcourteesAuPlusTot)
CALVANE_CHAMP_CONTRAINTES(uint32_t, JoursEcourtesAuPlusTardGarantis)
CALVANE_CHAMP_CONTRAINTES(uint32_t, NombreHeuresEcourteesAuPlusTard)
CALVANE_CHAMP_CONTRAINTES(TypeJoursSemaine, JoursConcernesDemiPension)

#undef CALVANE_CHAMP_CONTRAINTES

}  // namespace calvane
