/*
 * Keeps the forecast structures of a level, their planned numbers of classes and groups, and the
 * discipline relations that should match those numbers. Field changes go through
 * ModifierChampService, while the two counts go through ModifierNombre, which can also call
 * ActualiserRelationsDiscipline. CalculerNombreStructures works the counts out from headcounts and
 * size limits, then stores them through the same path, so the relations follow. The count has to
 * be stored before the relations are adjusted, because the adjustment reads the structure again.
 */
#include "services/previsionnel/ImplServiceMrv_StructurePRV.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/Requetes_Previsionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"
#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// ⌈AEffectif / ALimite⌉ on the floating quotient.
uint32_t Plafond(uint32_t AEffectif, uint32_t ALimite) {
  // The cast to double comes before the division: 61 over 30 gives 2.03 and so 3, where integer
  // division would give 2; 60 over 30 stays 2. ALimite must not be 0, which callers test
  // beforehand, since an infinite quotient cannot be converted to uint32_t.
  return static_cast<uint32_t>(std::ceil(static_cast<double>(AEffectif) / ALimite));
}

}  // namespace

TXiStructurePRV& TServiceStructurePRV::Structures() const {
  return TableDeBase<TXiStructurePRV>(Base());
}

void TServiceStructurePRV::CreerSurModele(TypeStructurePRV& AStructurePRV, uint32_t& ANumeroCree) {
  ANumeroCree = Structures().Creer(AStructurePRV);
}

void TServiceStructurePRV::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroMatiere,
                                 uint32_t ANumeroSousMatiere, uint32_t ANumeroDiscipline,
                                 uint32_t ANumeroPonderation, const TypeDuree& ADureeMEF,
                                 TypeGenreDureePrev AGenreDuree, TypeModaliteDElection AModalite,
                                 uint32_t& ANumeroCree) {
  // NombreClasses and NombreGroupes are not parameters, so they keep the blank article's values
  // until ModifierNombre or CalculerNombreStructures sets them.
  TypeStructurePRV structure = Structures().NouvelArticle();
  structure.NumeroNiveau = ANumeroNiveau;
  structure.NumeroMatiere = ANumeroMatiere;
  structure.NumeroSousMatiere = ANumeroSousMatiere;
  structure.NumeroDiscipline = ANumeroDiscipline;
  structure.NumeroPonderation = ANumeroPonderation;
  structure.DureeMEF = ADureeMEF;
  structure.GenreDuree = AGenreDuree;
  structure.Modalite = AModalite;
  ANumeroCree = Structures().Creer(structure);
}

// Derives a structure from a subject relation: the level comes from its MEF, the subjects from
// MatieresDeRelation, and the rest from the relation itself.
void TServiceStructurePRV::CreerDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF,
                                                     TypeGenreDureePrev AGenreDuree,
                                                     uint32_t& ANumeroCree) {
  // Set first so that the early return below reports 0, which tells the caller that no structure
  // was created.
  ANumeroCree = 0;
  auto& relations = TableDeBase<TXiRelationMatiereMEF>(Base());
  relations.VerifierArticleExiste(ANumeroRelationMatiereMEF, false);
  TypeRelationMatiereMEF relation;
  relations.LireArticle(ANumeroRelationMatiereMEF, relation);
  TypeMEF mef;
  // A structure belongs to a level, so a relation whose MEF is missing or has no level yields
  // nothing, and no exception is thrown here.
  if (!TableDeBase<TXiMEF>(Base()).LireArticleSiExistant(relation.NumeroMEF, mef) ||
      mef.NumeroNiveau == 0)
    return;
  uint32_t matiere = 0;
  uint32_t sousMatiere = 0;
  relations.MatieresDeRelation(ANumeroRelationMatiereMEF, matiere, sousMatiere);
  // The first kind asked for that the relation has hours of; whole class otherwise.
  const TypeDuree zero;
  // These defaults stand when the requested kind has no hours. Asked for gdpReduite on a relation
  // without reduced hours, the structure is created as gdpClasse with a default duration.
  TypeDuree duree;
  TypeGenreDureePrev genre = gdpClasse;
  // Only the requested kind is tested in each branch; hours of another kind are not used in its
  // place. The gdpClasse branch leaves genre alone because it already has that value.
  if (AGenreDuree == gdpDedoublee && relation.DureeDedoubleeEtablissement > zero) {
    duree = relation.DureeDedoubleeEtablissement;
    genre = gdpDedoublee;
  } else if (AGenreDuree == gdpClasse && relation.DureeClasseEtablissement > zero) {
    duree = relation.DureeClasseEtablissement;
  } else if (AGenreDuree == gdpReduite && relation.DureeReduiteEtablissement > zero) {
    duree = relation.DureeReduiteEtablissement;
    genre = gdpReduite;
  }
  Creer(mef.NumeroNiveau, matiere, sousMatiere, relation.NumeroDiscipline,
        relation.NumeroPonderation, duree, genre, relation.ModaliteDElection, ANumeroCree);
}

void TServiceStructurePRV::ModifierNiveau(uint32_t ANumeroStructurePRV, uint32_t ANumeroNiveau) {
  // The level is checked before the structure is touched, so the check comes ahead of any write.
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
  ModifierChampService(*this, Structures(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroNiveau = ANumeroNiveau;
  });
}

TRef<IResultat> TServiceStructurePRV::ModifierNiveauTableau(
    const std::vector<uint32_t>& ATableauStructures, uint32_t ANumeroNiveau,
    TypeOptionOperationTableau AOption) {
  // The level check in ModifierNiveau is repeated for each structure, which keeps the batch under
  // the same rule as the single change.
  return ModifierTableauService(
      ATableauStructures, AOption, Structures(),
      [&](uint32_t AStructure) { ModifierNiveau(AStructure, ANumeroNiveau); }, false);
}

void TServiceStructurePRV::ModifierMatiere(uint32_t ANumeroStructurePRV, uint32_t ANumeroMatiere) {
  ModifierChampService(*this, Structures(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceStructurePRV::ModifierSousMatiere(uint32_t ANumeroStructurePRV,
                                               uint32_t ANumeroSousMatiere) {
  // The sub-subject is looked up in the same table as subjects, TXiMatiere; there is no separate
  // table for it here.
  TableDeBase<TXiMatiere>(Base()).VerifierArticleExiste(ANumeroSousMatiere, false);
  ModifierChampService(*this, Structures(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroSousMatiere = ANumeroSousMatiere;
  });
}

TRef<IResultat> TServiceStructurePRV::ModifierSousMatiereTableau(
    const std::vector<uint32_t>& ATableauStructures, uint32_t ANumeroSousMatiere,
    TypeOptionOperationTableau AOption) {
  // Goes through ModifierSousMatiere so that the existence check on the sub-subject also covers
  // the batch.
  return ModifierTableauService(
      ATableauStructures, AOption, Structures(),
      [&](uint32_t AStructure) { ModifierSousMatiere(AStructure, ANumeroSousMatiere); }, false);
}

void TServiceStructurePRV::ModifierDiscipline(uint32_t ANumeroStructurePRV,
                                              uint32_t ANumeroDiscipline) {
  ModifierChampService(*this, Structures(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroDiscipline = ANumeroDiscipline;
  });
}

TRef<IResultat> TServiceStructurePRV::ModifierDisciplineTableau(
    const std::vector<uint32_t>& ATableauStructures, uint32_t ANumeroDiscipline,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauStructures, AOption, Structures(),
      [&](uint32_t AStructure) { ModifierDiscipline(AStructure, ANumeroDiscipline); }, false);
}

void TServiceStructurePRV::ModifierPonderation(uint32_t ANumeroStructurePRV,
                                               uint32_t ANumeroPonderation) {
  // Checks the weighting itself; the structure's own number is handed to ModifierChampService.
  TableDeBase<TXiPonderation>(Base()).VerifierArticleExiste(ANumeroPonderation, false);
  ModifierChampService(*this, Structures(), ANumeroStructurePRV, [&](TypeStructurePRV& AStructure) {
    AStructure.NumeroPonderation = ANumeroPonderation;
  });
}

TRef<IResultat> TServiceStructurePRV::ModifierPonderationTableau(
    const std::vector<uint32_t>& ATableauStructures, uint32_t ANumeroPonderation,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauStructures, AOption, Structures(),
      [&](uint32_t AStructure) { ModifierPonderation(AStructure, ANumeroPonderation); }, false);
}

void TServiceStructurePRV::ModifierDureeMEF(uint32_t ANumeroStructurePRV,
                                            const TypeDuree& ADureeMEF) {
  ModifierChampService(*this, Structures(), ANumeroStructurePRV,
                       [&](TypeStructurePRV& AStructure) { AStructure.DureeMEF = ADureeMEF; });
}

// Shared path for both counts: reads the structure, applies the change to the local copy, then
// stores it. The template is defined in this source file, so its callers have to be here too.
template <class F>
void TServiceStructurePRV::ModifierNombre(uint32_t AStructure, bool AActualiser, F&& AChangement) {
  TypeStructurePRV structure;
  Structures().LireArticle(AStructure, structure);
  AChangement(structure);
  EnTransaction([&]() -> TRef<IResultat> {
    // Must come before the adjustment, which reads the structure from the table and would
    // otherwise match the relations to the old count. Both steps share one transaction.
    Structures().Modifier(AStructure, structure);
    if (AActualiser) ActualiserRelationsDiscipline(AStructure);
    return {};
  });
}

// With the flag set, the relations of both classes and groups are adjusted, not only those of
// classes. With it unset, the relations stay as they are and may differ from the new count.
void TServiceStructurePRV::ModifierNombreClasses(uint32_t ANumeroStructurePRV,
                                                 uint32_t ANombreClasses,
                                                 bool AActualiserRelationsDiscipline) {
  ModifierNombre(ANumeroStructurePRV, AActualiserRelationsDiscipline,
                 [&](TypeStructurePRV& AStructure) { AStructure.NombreClasses = ANombreClasses; });
}

void TServiceStructurePRV::ModifierNombreGroupes(uint32_t ANumeroStructurePRV,
                                                 uint32_t ANombreGroupes,
                                                 bool AActualiserRelationsDiscipline) {
  ModifierNombre(ANumeroStructurePRV, AActualiserRelationsDiscipline,
                 [&](TypeStructurePRV& AStructure) { AStructure.NombreGroupes = ANombreGroupes; });
}

void TServiceStructurePRV::ModifierModalite(uint32_t ANumeroStructurePRV,
                                            TypeModaliteDElection AModalite) {
  ModifierChampService(*this, Structures(), ANumeroStructurePRV,
                       [&](TypeStructurePRV& AStructure) { AStructure.Modalite = AModalite; });
}

void TServiceStructurePRV::Supprimer(uint32_t ANumeroStructurePRV) {
  Structures().VerifierArticleExiste(ANumeroStructurePRV, false);
  EnTransaction([&]() -> TRef<IResultat> {
    // Both sets of dependent rows, the discipline relations and the links to subject relations, go
    // before the structure so that none is left pointing to it. Each list is passed on only when
    // it has something in it.
    const std::vector<uint32_t> disciplines =
        TableDeBase<TXiRelationDisciplineStructurePRV>(Base()).RelationsDeStructure(
            ANumeroStructurePRV);
    if (!disciplines.empty())
      ServiceDe<IServiceRelationDisciplineStructurePRV>(*this)->SupprimerTableau(
          disciplines, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationStructureMatiereMEF>(Base()).RelationsDeStructure(
            ANumeroStructurePRV);
    if (!liens.empty())
      ServiceDe<IServiceRelationStructureMatiereMEF>(*this)->SupprimerTableau(liens,
                                                                              OOT_AnnulerSiErreur);
    Structures().Supprimer(ANumeroStructurePRV);
    return {};
  });
}

TRef<IResultat> TServiceStructurePRV::SupprimerTableau(
    const std::vector<uint32_t>& ATableauStructures, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauStructures, AOption, Structures(),
      [&](uint32_t AStructure) { Supprimer(AStructure); }, false);
}

// Computes the class and group counts of each structure from its headcount and the smallest size
// limit that applies, then stores them and brings the relations into line.
TRef<IResultat> TServiceStructurePRV::CalculerNombreStructures(
    const std::vector<uint32_t>& ATableauStructures, TypeOptionOperationTableau AOption) {
  auto& requetes = RequetesExigeesDeBaseMrv<TRequetesPrevisionnels>(Base());
  // The explicit ::calvane:: is needed because the class's own Creer would hide the namespace
  // function of the same name. The lambda and OperationSurTableau fill this same result object.
  const TRef<TResultatOperationTableau> resultat =
      ::calvane::Creer<TResultatBaseModificationTableauPartielle>();
  const auto calculer = [&](uint32_t AStructure) {
    TypeStructurePRV structure;
    // A structure that no longer exists is passed over here, with neither a success nor an error
    // added.
    if (!Structures().LireArticleSiExistant(AStructure, structure)) return;
    const uint32_t effectif = requetes.EffectifDeStructurePRV(AStructure);
    // Without any headcount there is nothing to divide, so the stored counts are kept and not
    // reset to 0.
    if (effectif == 0) return;
    uint32_t limite = 0;
    uint32_t classes = 0;
    uint32_t groupes = 0;
    // Take 61 pupils. With a class limit of 30, gdpClasse gives 3 classes and gdpDedoublee gives 6
    // groups. With a group limit of 20, gdpReduite gives 4 groups.
    switch (structure.GenreDuree) {
      case gdpClasse:
        limite = requetes.EffectifParClasseMinimal(AStructure);
        if (limite != 0) classes = Plafond(effectif, limite);
        break;
      case gdpDedoublee:
        limite = requetes.EffectifParClasseMinimal(AStructure);
        // Each class is split in two, so the number of classes is computed first and then doubled.
        // Doubling before rounding up would give 5 groups in place of 6 for 61 pupils and a limit
        // of 30.
        if (limite != 0) groupes = 2 * Plafond(effectif, limite);
        break;
      case gdpReduite:
        limite = requetes.EffectifParGroupeMinimal(AStructure);
        if (limite != 0) groupes = Plafond(effectif, limite);
        break;
      // Any other kind leaves before the writes below, so its counts stay untouched.
      default:
        return;
    }
    // Both counts are written, and the one that does not apply to the kind becomes 0, which clears
    // a value left from an earlier kind. Each call reads the structure again, so the second does
    // not overwrite what the first stored. When both are 0, the adjustment tries to remove all the
    // class and group relations.
    ModifierNombreClasses(AStructure, classes, true);
    ModifierNombreGroupes(AStructure, groupes, true);
    // Without a size limit the counts could not be computed: a failure only, though the
    // structure is still cleared.
    if (limite == 0)
      resultat->AjouterArticleEnErreur(AStructure);
    else
      resultat->AjouterSucces();
  };
  // The option is used twice: here it decides how the transaction is opened, and inside it guides
  // the handling of each element.
  return EnTransactionSiAnnulation(*this, AOption, [&]() -> TRef<IResultat> {
    return OperationSurTableau(ATableauStructures, AOption, Structures(), calculer, resultat,
                               false);
  });
}

// Brings the number of discipline relations of each genre to the count stored on the structure,
// deleting the surplus or creating what is lacking. Returns false if the structure does not exist
// or if at least one operation failed.
bool TServiceStructurePRV::ActualiserRelationsDiscipline(uint32_t AStructure) {
  TypeStructurePRV structure;
  if (!Structures().LireArticleSiExistant(AStructure, structure)) return false;
  auto& disciplines = TableDeBase<TXiRelationDisciplineStructurePRV>(Base());
  const TRef<IServiceRelationDisciplineStructurePRV> service =
      ServiceDe<IServiceRelationDisciplineStructurePRV>(*this);
  bool reussi = true;
  // Runs one operation at a time and turns its exception into a false result, so one refused
  // deletion or creation does not stop the others. The lambdas passed in capture by reference,
  // which is valid because they are run at once.
  const auto garder = [&](auto&& AOperation) {
    try {
      AOperation();
    } catch (const std::exception&) {
      reussi = false;
    }
  };
  // Classes and groups are counted and numbered separately, so a surplus of one never makes up for
  // a lack of the other.
  for (const TypeGenreStructure genre : {GS_Classe, GS_Groupe}) {
    const uint32_t voulu = genre == GS_Classe ? structure.NombreClasses : structure.NombreGroupes;
    const std::vector<uint32_t> liens = disciplines.RelationsDeStructureEtGenre(AStructure, genre);
    const auto nombre = static_cast<uint32_t>(liens.size());
    if (voulu < nombre) {
      // Removes from the end of the list: with 5 relations and 3 wanted, positions 3 and 4 go and
      // the first three stay. The list was copied before the loop, so deletions do not shift the
      // positions.
      for (uint32_t position = voulu; position < nombre; ++position)
        garder([&] { service->Supprimer(liens[position]); });
    } else if (voulu > nombre) {
      const std::vector<uint32_t> relations =
          TableDeBase<TXiRelationStructureMatiereMEF>(Base()).LiensDeStructure(AStructure);
      // New relations take their discipline from a linked subject relation. Without such a link
      // nothing can be created for this genre, and the loop goes on to the next one without
      // counting a failure.
      if (relations.empty()) continue;
      TypeRelationMatiereMEF premiere;
      TableDeBase<TXiRelationMatiereMEF>(Base()).LireArticleSiExistant(relations.front(), premiere);
      // Numbering starts at 1 and carries on from the current count: with 2 relations and 4
      // wanted, indices 3 and 4 are created. They all receive the discipline of the first linked
      // relation, not the one stored on the structure.
      for (uint32_t indice = nombre + 1; indice <= voulu; ++indice)
        garder([&] {
          uint32_t cree = 0;
          service->Creer(AStructure, indice, premiere.NumeroDiscipline, genre, cree);
        });
    }
  }
  return reussi;
}

// Each string must match a method or parameter name of IServiceStructurePRV. The compiler cannot
// check them, so a method added or renamed in the interface needs its entry updated here.
void TServiceStructurePRV::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceStructurePRV>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* structures = &Structures();
  DeclarerArticleService(description, "CreerSurModele", "AStructurePRV", RuzBase(), structures);
  for (const char* methode : {"CreerSurModele", "Creer", "CreerDeRelationMatiereMEF"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), structures);
  for (const char* methode :
       {"ModifierNiveau", "ModifierMatiere", "ModifierSousMatiere", "ModifierDiscipline",
        "ModifierPonderation", "ModifierDureeMEF", "ModifierNombreClasses", "ModifierNombreGroupes",
        "ModifierModalite", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroStructurePRV", RuzBase(),
                                 structures);
  // For batch methods it is the elements of the array that are numbers of structures, hence the
  // .Elements suffix.
  for (const char* methode :
       {"ModifierNiveauTableau", "ModifierSousMatiereTableau", "ModifierDisciplineTableau",
        "ModifierPonderationTableau", "SupprimerTableau", "CalculerNombreStructures"})
    DeclarerNumeroArticleService(description, methode, "ATableauStructures.Elements", RuzBase(),
                                 structures);
  const TXiClientServeur_* niveaux = &TableDeBase<TXiNiveau>(Base());
  for (const char* methode : {"Creer", "ModifierNiveau", "ModifierNiveauTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", RuzBase(), niveaux);
  // This one table serves both ANumeroMatiere and ANumeroSousMatiere below, in line with the check
  // made in ModifierSousMatiere.
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(Base());
  for (const char* methode : {"Creer", "ModifierMatiere"})
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiere", RuzBase(), matieres);
  for (const char* methode : {"Creer", "ModifierSousMatiere", "ModifierSousMatiereTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroSousMatiere", RuzBase(), matieres);
  const TXiClientServeur_* disciplines = &TableDeBase<TXiDiscipline>(Base());
  for (const char* methode : {"Creer", "ModifierDiscipline", "ModifierDisciplineTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDiscipline", RuzBase(), disciplines);
  const TXiClientServeur_* ponderations = &TableDeBase<TXiPonderation>(Base());
  for (const char* methode : {"Creer", "ModifierPonderation", "ModifierPonderationTableau"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPonderation", RuzBase(),
                                 ponderations);
  // The only number here that refers to a subject relation; the method's output, ANumeroCree, is
  // declared above with the structures.
  DeclarerNumeroArticleService(description, "CreerDeRelationMatiereMEF",
                               "ANumeroRelationMatiereMEF", RuzBase(),
                               &TableDeBase<TXiRelationMatiereMEF>(Base()));
}

}  // namespace calvane
