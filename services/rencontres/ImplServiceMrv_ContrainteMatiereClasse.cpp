/*
 * Keeps the timetable constraints that link two subjects within a class, class 0 holding the
 * standard set. Creer is the centre: it checks the values, removes contradictory rows, writes the
 * row and, for kinds without direction, its mirror with the subjects exchanged. The initialisation
 * methods go through it, while changes and deletions look up the mirror so that both rows stay
 * alike. Methods that touch several rows run in a transaction, and they nest, since they call one
 * another. Deleting a constraint also deletes its violations.
 */
#include "services/rencontres/ImplServiceMrv_ContrainteMatiereClasse.h"

#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/calculateur/TableMrv_Violation.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/cours/ServiceViolation.h"

namespace calvane {

namespace {

// For these kinds the pair (5, 8) says nothing about (8, 5), so Creer writes no mirror row for
// them.
bool EstGenreOriente(TypeIncompatibiliteMatiereClasse AGenre) {
  return AGenre == SuccessionInterdite || AGenre == OrdreHebdo || AGenre == SuccessionImposee;
}

// MaxHJournee with 3 hours passes and MemeJournee with 3 raises. A maximum of 0 passes for every
// kind, so a maximum constraint may be created without its ceiling.
void VerifierValeursContrainte(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures,
                               TypeGenreSuccessionImposee AGenreSuccession) {
  const bool maxHeures = AGenre == MaxHDemiJournee || AGenre == MaxHJournee;
  if ((AMaxHeures != 0 && !maxHeures) ||
      (AGenreSuccession != gsiAucune && AGenre != SuccessionImposee))
    throw EArgumentInvalide("Valeur de la contrainte incompatible avec le type de contrainte");
}

}  // namespace

// Lists the kinds that cannot stand beside the new one on the same pair of subjects. Apart from
// Rien, the relation goes both ways: DeuxJours names SuccessionImposee and SuccessionImposee names
// DeuxJours, so a change to one list needs its counterpart in the other. No kind names itself.
std::vector<TypeIncompatibiliteMatiereClasse> GenresIncoherents(
    TypeIncompatibiliteMatiereClasse ANouveau) {
  switch (ANouveau) {
    case MemeDemiJournee:
      return {MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, Rien};
    case MemeJournee:
      return {MemeDemiJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, Rien};
    case DeuxJours:
      return {MemeDemiJournee,   MemeJournee, SuccessionInterdite, MaxHDemiJournee, MaxHJournee,
              SuccessionImposee, Rien};
    case SuccessionInterdite:
    case MaxHDemiJournee:
      return {MemeDemiJournee, MemeJournee, DeuxJours, Rien};
    case MaxHJournee:
      return {MemeJournee, DeuxJours, Rien};
    case OrdreHebdo:
      return {SuccessionImposee};
    case SuccessionImposee:
      return {DeuxJours, OrdreHebdo};
    // Rien arrives here: creating it removes nothing, although several other kinds remove it.
    default:
      return {};
  }
}

TXiContrainteMatiereClasse& TServiceContrainteMatiereClasse::Contraintes() const {
  return TableDeBase<TXiContrainteMatiereClasse>(Base());
}

// Writes the given row alone, after the check of its values: no mirror, and no removal of
// contradictory rows, unlike Creer.
void TServiceContrainteMatiereClasse::CreerSurModele(
    TypeContrainteMatiereClasse& AContrainteMatiereClasse, uint32_t& ANumeroCree) {
  VerifierValeursContrainte(AContrainteMatiereClasse.Incompatibilite,
                            AContrainteMatiereClasse.MaxHeures,
                            AContrainteMatiereClasse.GenreSuccessionImposee);
  ANumeroCree = Contraintes().Creer(AContrainteMatiereClasse);
}

// ANumeroCree receives the number of the requested row only, never that of its mirror. It stays 0
// when the row already existed, in which case its values are left as they were, or when
// AUniquementSiPossible stopped the creation.
void TServiceContrainteMatiereClasse::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                            uint32_t ANumeroMatiere2,
                                            TypeIncompatibiliteMatiereClasse AIncompatibilite,
                                            uint32_t AMaxHeures,
                                            TypeGenreSuccessionImposee AGenreSuccessionImposee,
                                            bool ASupprimerIncoherence, bool AUniquementSiPossible,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  auto& contraintes = Contraintes();
  // A forbidden succession already set on the pair wins over whatever kind is requested. The test
  // must precede the removal of contradictory rows, which could otherwise delete that very row.
  if (AUniquementSiPossible && contraintes.ContrainteExiste(ANumeroClasse, ANumeroMatiere1,
                                                            ANumeroMatiere2, SuccessionInterdite))
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    // Raised inside the transaction, so when Creer is called by another method a refused value
    // also interrupts the caller's work.
    VerifierValeursContrainte(AIncompatibilite, AMaxHeures, AGenreSuccessionImposee);
    if (AIncompatibilite == OrdreHebdo && ANumeroMatiere1 == ANumeroMatiere2)
      throw EArgumentInvalide("OrdreHebdo ne peut s'appliquer qu'à deux matières distinctes");
    if (AIncompatibilite == SuccessionImposee && ANumeroMatiere1 != ANumeroMatiere2)
      throw EArgumentInvalide(
          "SuccessionImposee s'applique nécessairement à des matières identiques");
    if (ASupprimerIncoherence) {
      std::vector<uint32_t> incoherentes;
      // Only the requested direction is searched; the mirrors of the rows found go through the
      // symmetric deletion below.
      for (TypeIncompatibiliteMatiereClasse genre : GenresIncoherents(AIncompatibilite))
        if (const uint32_t ligne = contraintes.TrouverContrainte(ANumeroClasse, ANumeroMatiere1,
                                                                 ANumeroMatiere2, genre))
          incoherentes.push_back(ligne);
      // Two opposite weekly orders contradict each other: asking for 5 before 8 must remove 8
      // before 5. GenresIncoherents cannot report it, as it never lists the kind itself and the
      // search above keeps the subjects in their given order.
      if (AIncompatibilite == OrdreHebdo)
        if (const uint32_t inverse = contraintes.TrouverContrainte(ANumeroClasse, ANumeroMatiere2,
                                                                   ANumeroMatiere1, OrdreHebdo))
          incoherentes.push_back(inverse);
      if (!incoherentes.empty()) SupprimerTableau(incoherentes, true, OOT_AnnulerSiErreur);
    }
    if (!contraintes.ContrainteExiste(ANumeroClasse, ANumeroMatiere1, ANumeroMatiere2,
                                      AIncompatibilite)) {
      // Starting from the table's new row gives the fields not set below their default values.
      TypeContrainteMatiereClasse ligne = contraintes.NouvelArticle();
      ligne.NumeroClasse = ANumeroClasse;
      ligne.NumeroMatiere1 = ANumeroMatiere1;
      ligne.NumeroMatiere2 = ANumeroMatiere2;
      ligne.Incompatibilite = AIncompatibilite;
      ligne.MaxHeures = AMaxHeures;
      ligne.GenreSuccessionImposee = AGenreSuccessionImposee;
      ANumeroCree = contraintes.Creer(ligne);
    }
    // Creating (5, 8) calls Creer for (8, 5), which finds (5, 8) already present and stops there.
    // The row must therefore be written before this call, or the two would call each other
    // endlessly.
    if (ANumeroMatiere1 != ANumeroMatiere2 && !EstGenreOriente(AIncompatibilite) &&
        !contraintes.ContrainteExiste(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1,
                                      AIncompatibilite)) {
      uint32_t symetrique = 0;
      Creer(ANumeroClasse, ANumeroMatiere2, ANumeroMatiere1, AIncompatibilite, AMaxHeures,
            AGenreSuccessionImposee, ASupprimerIncoherence, AUniquementSiPossible, symetrique);
    }
    return {};
  });
}

// Applies the same change to a row and to its mirror when there is one, in a single transaction.
// AChangement may run twice, once per row, so it is never moved from and must not rely on being
// called once.
template <class F>
void TServiceContrainteMatiereClasse::ModifierAvecSymetrique(uint32_t ANumero, F&& AChangement) {
  auto& contraintes = Contraintes();
  TypeContrainteMatiereClasse ligne;
  contraintes.LireArticle(ANumero, ligne);
  EnTransaction([&]() -> TRef<IResultat> {
    // Looked up before either row is modified, from the values read at the start.
    const uint32_t symetrique = contraintes.TrouverContrainteSymetrique(ligne);
    ModifierChampService(*this, contraintes, ANumero, AChangement);
    if (symetrique != 0) ModifierChampService(*this, contraintes, symetrique, AChangement);
    return {};
  });
}

// Creer gives both rows of a pair the same ceiling, and this keeps them equal.
void TServiceContrainteMatiereClasse::ModifierMaxHeures(uint32_t ANumeroContrainteMatiereClasse,
                                                        uint32_t AMaxHeures) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& ALigne) {
    ALigne.MaxHeures = AMaxHeures;
  });
}

void TServiceContrainteMatiereClasse::ModifierGenreSuccessionImposee(
    uint32_t ANumeroContrainteMatiereClasse, TypeGenreSuccessionImposee AGenreSuccessionImposee) {
  ModifierAvecSymetrique(ANumeroContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& ALigne) {
    ALigne.GenreSuccessionImposee = AGenreSuccessionImposee;
  });
}

// Sets one constraint on the standard class, then on every real class. A class that had DeuxJours
// for the pair loses it when MemeJournee is set, while one that had SuccessionInterdite keeps it
// and receives nothing.
void TServiceContrainteMatiereClasse::Initialiser(
    uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2,
    TypeIncompatibiliteMatiereClasse AIncompatibilite) {
  const uint32_t matiereStandard = TableDeBase<TXiMatiere>(Base()).MatiereVide();
  // Refused only when both subjects are the standard one; a pair with a single standard subject
  // goes through.
  if (ANumeroMatiere1 == matiereStandard && ANumeroMatiere2 == matiereStandard) return;
  const TypeContrainteMatiereClasse modele = Contraintes().NouvelArticle();
  auto& classes = TableDeBase<TXiClasse>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t cree = 0;
    // Class 0 holds what every class starts from.
    Creer(0, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, modele.MaxHeures,
          modele.GenreSuccessionImposee, false, false, cree);
    for (const uint32_t classe : classes.ListeNumeros()) {
      if (!classes.ArticleExiste(classe) || classe == classes.ClasseBidon()) continue;
      Creer(classe, ANumeroMatiere1, ANumeroMatiere2, AIncompatibilite, modele.MaxHeures,
            modele.GenreSuccessionImposee, true, true, cree);
    }
    return {};
  });
}

// Ends with each subject set to MemeJournee with itself, for class 0 and for each real class; all
// former constraints are lost, including those entered by hand.
void TServiceContrainteMatiereClasse::Reinitialiser() {
  auto& matieres = TableDeBase<TXiMatiere>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IResultat> resultat = SupprimerToutes(OOT_AnnulerSiErreur);
    // The bulk deletion reports failure through its result. Raising it here stops the method
    // before it rebuilds on top of rows that were not deleted.
    if (resultat && resultat->EstErreur()) throw EResultat(resultat);
    for (const uint32_t matiere : matieres.ListeNumeros())
      if (matieres.ArticleExiste(matiere)) Initialiser(matiere, matiere, MemeJournee);
    return {};
  });
}

// Adds the standard constraints to those of the class: rows that contradict a standard one are
// replaced, the others stay.
void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
  // The standard class stands for every class: it takes no constraints of its own.
  if (ANumeroClasse != 0)
    VerifierArticleModifiable(*this, TableDeBase<TXiClasse>(Base()), ANumeroClasse);
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t ligne : Contraintes().ContraintesDeClasse(0)) {
      // Copied rather than referenced, because Creer adds rows to the same table while these
      // values are still being read.
      const TypeContrainteMatiereClasse standard = Contraintes().Donnees(ligne);
      uint32_t cree = 0;
      // Class 0 may hold both rows of a mirrored pair. The first one creates both in the class,
      // and the second then finds its row present, so nothing is doubled.
      Creer(ANumeroClasse, standard.NumeroMatiere1, standard.NumeroMatiere2,
            standard.Incompatibilite, standard.MaxHeures, standard.GenreSuccessionImposee, true,
            true, cree);
    }
    return {};
  });
}

// The row is read first, since its values are needed to find the mirror. Mirror and violations go
// before the row itself, so no violation is left pointing to a deleted constraint.
void TServiceContrainteMatiereClasse::Supprimer(uint32_t ANumeroContrainteMatiereClasse,
                                                bool ASupprimerSymetrique) {
  auto& contraintes = Contraintes();
  TypeContrainteMatiereClasse ligne;
  contraintes.LireArticle(ANumeroContrainteMatiereClasse, ligne);
  EnTransaction([&]() -> TRef<IResultat> {
    if (ASupprimerSymetrique)
      if (const uint32_t symetrique = contraintes.TrouverContrainteSymetrique(ligne))
        Supprimer(symetrique, false);
    auto& violations = TableDeBase<TXiViolation>(Base());
    // The violations' service takes their links to the courses with them.
    const TRef<IServiceViolation> service =
        ListeProxies().ProxyRecense(IServiceViolation::IID)
            ? ListeProxies().GetProxyParInterface<IServiceViolation>()
            : TRef<IServiceViolation>();
    for (uint32_t violation :
         violations.ViolationsDeContrainteMatiere(ANumeroContrainteMatiereClasse)) {
      if (service)
        service->Supprimer(violation);
      else
        violations.Supprimer(violation);
    }
    contraintes.Supprimer(ANumeroContrainteMatiereClasse);
    return {};
  });
}

// With rows 10 and 11 mirroring each other and ASupprimerSymetrique set, deleting 10 takes 11 with
// it, and 11 is then passed over. Without that option a missing row still reaches Supprimer, so
// its absence is not hidden.
TRef<IResultat> TServiceContrainteMatiereClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauContraintes, bool ASupprimerSymetrique,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauContraintes, AOption, Contraintes(), [&](uint32_t ALigne) {
    // A symmetric row already gone with its pair is no failure.
    if (Contraintes().ArticleExiste(ALigne) || !ASupprimerSymetrique)
      Supprimer(ALigne, ASupprimerSymetrique);
  });
}

TRef<IResultat> TServiceContrainteMatiereClasse::SupprimerToutes(
    TypeOptionOperationTableau AOption) {
  // The numbers are gathered before any deletion, so the table is not walked while it changes.
  std::vector<uint32_t> lignes;
  for (uint32_t numero : Contraintes().ListeNumeros())
    if (Contraintes().ArticleExiste(numero)) lignes.push_back(numero);
  // No symmetric deletion is needed, because the mirrors are in the list themselves.
  return SupprimerTableau(lignes, false, AOption);
}

// Tells the invocation layer which parameters carry a row or a row number, and of which table.
// Methods and parameters are named by strings that the compiler does not compare with the
// signatures: renaming a parameter, or adding a method that takes such a number, means updating
// these lists too.
void TServiceContrainteMatiereClasse::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceContrainteMatiereClasse>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* contraintes = &Contraintes();
  DeclarerArticleService(description, "CreerSurModele", "AContrainteMatiereClasse", RuzBase(),
                         contraintes);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), contraintes);
  for (const char* methode : {"ModifierMaxHeures", "ModifierGenreSuccessionImposee", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroContrainteMatiereClasse", RuzBase(),
                                 contraintes);
  // The path goes into the array: each element is a constraint number, not the array as a whole.
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauContraintes.Elements",
                               RuzBase(), contraintes);
  const TXiClientServeur_* classes = &TableDeBase<TXiClasse>(Base());
  for (const char* methode : {"Creer", "InitialiserDeLaClasse"})
    DeclarerNumeroArticleService(description, methode, "ANumeroClasse", RuzBase(), classes);
  const TXiClientServeur_* matieres = &TableDeBase<TXiMatiere>(Base());
  for (const char* methode : {"Creer", "Initialiser"})
    for (const char* parametre : {"ANumeroMatiere1", "ANumeroMatiere2"})
      DeclarerNumeroArticleService(description, methode, parametre, RuzBase(), matieres);
}

}  // namespace calvane
