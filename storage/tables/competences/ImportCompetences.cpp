/*
 * Brings the competence tables of a base in line with the reference read from the XML file. The
 * import goes top down: levels, pillars, relations between them, elements, competences, sub-items.
 * Rows are read straight from the tables, while changes go through FServices, set only for the
 * length of an import. The steps record the rows they meet in sets, and Purger removes others by
 * comparing with those sets. Reference tells whether rows already marked DepuisXML may be updated
 * again. The factory at the end keeps one importer for the process, which the converter and the
 * initial-article managers share.
 */
#include "storage/tables/competences/ImportCompetences.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/chemins/QSPath.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"

namespace calvane {

namespace {

// The pillars of the file whose rows are brought in line with it again even
// when they came from it.
constexpr std::array<std::string_view, 10> kCodesPiliersStandard = {
    "B2I Collège", "B2I Lycée", "LVE-A2", "LANGFRANC", "MATH",
    "INFCOM",      "HUMAN",     "CIVIQ",  "AUTOINI",   "CSCT"};

bool EstCodeStandard(const std::string& ACode) {
  return std::find(kCodesPiliersStandard.begin(), kCodesPiliersStandard.end(), ACode) !=
         kCodesPiliersStandard.end();
}

// X gives both the key of the lookup and the type of the result. A missing table raises, so
// callers use the reference without testing it.
template <class X>
X& TableDe(TBaseXi& ABase) {
  auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  if (!table) throw Exception("Table inexistante : " + std::string(X::ClasseStatique().Nom));
  return *table;
}

// Null when the base has no such table; SousItemEvalue takes that as no evaluation.
template <class X>
X* TableSiPresente(TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// The rows of ATable that satisfy APredicat, in number order.
template <class X, class P>
std::vector<uint32_t> Numeros(X& ATable, P APredicat) {
  // The matches are gathered in a list of their own, so a caller such as Purger can delete rows
  // while going through the result.
  std::vector<uint32_t> numeros;
  for (const uint32_t numero : ATable.ListeNumeros())
    if (APredicat(ATable.Donnees(numero))) numeros.push_back(numero);
  return numeros;
}

// The number 0 means no match, and callers test for it before reading a row. With several matches,
// the first in the table's listing wins.
template <class X, class P>
uint32_t Premier(X& ATable, P APredicat) {
  for (const uint32_t numero : ATable.ListeNumeros())
    if (APredicat(ATable.Donnees(numero))) return numero;
  return 0;
}

// The greatest Ordre of the rows, plus one (1 when there is none).
template <class X, class L>
int32_t OrdreLibreApres(X& ATable, const L& ANumeros) {
  // Starting from 0 keeps the result positive: orders 2 and 5 give 6, and a lone -2 gives 1.
  int32_t plusGrand = 0;
  for (const uint32_t numero : ANumeros)
    plusGrand = std::max(plusGrand, ATable.Donnees(numero).Ordre);
  return plusGrand + 1;
}

// Compares the public members that Boost.Describe knows, so a field missing from a type's
// description goes unnoticed. The import relies on it to send no change for a row that already
// matches.
template <class T>
bool MemesChamps(const T& AGauche, const T& ADroite) {
  bool egaux = true;
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto AMembre) { egaux = egaux && AGauche.*AMembre.pointer == ADroite.*AMembre.pointer; });
  return egaux;
}

// Runs a change whose refusal the import ignores.
template <class F>
void SiPossible(F AChangement) {
  // Only exceptions derived from std::exception stop here. The caller is not told of the refusal,
  // so anything that depends on success belongs inside AChangement.
  try {
    AChangement();
  } catch (const std::exception&) {
  }
}

}  // namespace

// The file is read before any member is set: a missing or unreadable file raises, and no importer
// comes into being.
TImportateurCompetences::TImportateurCompetences(TBaseXi& ABase, const std::string& AFichier,
                                                 TRef<IServicesCompetences> AServices)
    : TImportateurCompetences(ABase, LireFichierCompetencesDepuis(AFichier), std::move(AServices)) {
}

// AServices may be null; local services are then created for each import.
TImportateurCompetences::TImportateurCompetences(TBaseXi& ABase, TypeFichierCompetences AFichier,
                                                 TRef<IServicesCompetences> AServices)
    : FBase(ABase), FFichier(std::move(AFichier)), FServicesDonnes(std::move(AServices)) {}

// Gives the importer its services for the span of one call and takes them away at the end, also
// when an exception leaves the call. When services are already set, the guard neither replaces nor
// clears them, so an inner guard cannot strip an outer one.
class TImportateurCompetences::TServicesDeLImport {
 public:
  explicit TServicesDeLImport(TImportateurCompetences& AImportateur)
      : FImportateur(AImportateur), FExterne(AImportateur.FServices != nullptr) {
    if (FExterne) return;
    FImportateur.FServices = FImportateur.FServicesDonnes
                                 ? FImportateur.FServicesDonnes
                                 : CreerServicesCompetencesLocaux(FImportateur.FBase);
  }
  ~TServicesDeLImport() {
    if (!FExterne) FImportateur.FServices = nullptr;
  }
  // A copy would clear the services when it is destroyed, while the import may still need them.
  TServicesDeLImport(const TServicesDeLImport&) = delete;
  TServicesDeLImport& operator=(const TServicesDeLImport&) = delete;

 private:
  TImportateurCompetences& FImportateur;
  bool FExterne;
};

// Runs at full depth, purges according to FPurger and uses sub-item mode 1, which spares evaluated
// sub-items. AErreur is only reset here; failures leave as exceptions.
void TImportateurCompetences::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  ImporterTout(3, FPurger, 1);
}

// Reference is true for the whole run and false afterwards, whatever it was before. The result is
// the number of pillars in the file, not the number changed.
int32_t TImportateurCompetences::ImporterTout(int32_t AProfondeur, bool APurger,
                                              int32_t AModeSousItems) {
  const TServicesDeLImport services(*this);
  FPurger = APurger;
  Reference = true;
  // Numbers left from an earlier run would shield rows from the purge.
  ViderEnsembles(true);
  try {
    ImporterPaliersAvecServices();
    ImporterPiliers(nullptr, AProfondeur, AModeSousItems);
    // Comes last because it compares the tables with the sets that the steps above fill.
    if (FPurger) Purger();
  } catch (...) {
    // The importer can outlive this call in the factory, so the flag is put back before the
    // exception goes on.
    Reference = false;
    throw;
  }
  Reference = false;
  return static_cast<int32_t>(FFichier.Piliers.size());
}

// Imports a single pillar with Reference as it stands, without importing levels and without
// purging. Relations to a level that the base lacks are skipped, and a code absent from the file
// changes no row.
void TImportateurCompetences::ImporterPilier(const std::string& ACode, int32_t AProfondeur) {
  const TServicesDeLImport services(*this);
  ViderEnsembles(false);
  ImporterPiliers(&ACode, AProfondeur, 0);
}

void TImportateurCompetences::ViderEnsembles(bool AAvecPaliers) {
  if (AAvecPaliers) FPaliers.clear();
  FPiliers.clear();
  FRelations.clear();
  FElements.clear();
  FCompetences.clear();
  FSousItems.clear();
}

void TImportateurCompetences::ImporterPaliers() {
  const TServicesDeLImport services(*this);
  ImporterPaliersAvecServices();
}

// Needs FServices to be set: ImporterPaliers and ImporterTout hold the guard before calling.
// Levels are matched by code, and an exception from the services ends the import.
void TImportateurCompetences::ImporterPaliersAvecServices() {
  FPaliers.clear();
  auto& paliers = TableDe<TXiPalier>(FBase);
  for (const TypePalierFichierCompetences& palierFichier : FFichier.Paliers) {
    uint32_t numero = Premier(
        paliers, [&](const TypePalier& APalier) { return APalier.Code == palierFichier.IDPalier; });
    // Outside a reference import, a level that came from the file is left as it is and is not
    // recorded.
    if (numero != 0 && paliers.Donnees(numero).DepuisXML && !Reference) continue;
    TypePalier palier = numero != 0 ? paliers.Donnees(numero) : paliers.NouvelArticle();
    palier.Libelle = palierFichier.Libelle;
    palier.Code = palierFichier.IDPalier;
    palier.Ordre = palierFichier.Ordre;
    palier.EquivalenceCadreEuropeen = palierFichier.EquivalenceCadreEuropeen;
    palier.DepuisXML = Reference;
    palier.IdLPC = palierFichier.IdLPC;
    const uint32_t occupant = Premier(
        paliers, [&](const TypePalier& AAutre) { return AAutre.Ordre == palierFichier.Ordre; });
    // A level that already holds the file's order is its own occupant, which is no conflict.
    const bool conflit = occupant != 0 && occupant != numero;
    bool echanger = false;
    if (conflit) {
      if (AOlderOrdreWins) {
        palier.Ordre = OrdreLibreApres(paliers, paliers.ListeNumeros());
      } else {
        // A free negative order first; the exchange below then gives the
        // file's order to this level.
        int32_t plusPetit = -1;
        // With orders 1, 2 and 3 the smallest stays -1 and this level starts at -2; if some level
        // has -4, it starts at -5.
        for (const uint32_t autre : paliers.ListeNumeros())
          plusPetit = std::min(plusPetit, paliers.Donnees(autre).Ordre);
        palier.Ordre = plusPetit - 1;
        echanger = true;
      }
    }
    if (numero != 0) {
      if (!MemesChamps(palier, paliers.Donnees(numero))) FServices->ModifierPalier(numero, palier);
    } else {
      numero = FServices->CreerPalier(palier);
    }
    // Both rows must be stored by now. If the file says 2, this level goes from -2 to 2 and the
    // former holder from 2 to -2.
    if (echanger) FServices->EchangerOrdrePaliers(numero, occupant);
    FPaliers.insert(numero);
  }
  // Elements without a level belong to "P3".
  const uint32_t p3 =
      Premier(paliers, [](const TypePalier& APalier) { return APalier.Code == "P3"; });
  // Done after the loop, so a "P3" created by this run is found. Without such a level the elements
  // stay as they are.
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBase);
  if (p3 != 0)
    for (const uint32_t element : Numeros(
             elements, [](const TypeElementPilierDeCompetence& A) { return A.NumeroPalier == 0; }))
      FServices->ModifierPalierElement(element, p3);
}

// A null ACode takes the pillars of the file without filtering by code. AProfondeur and
// AModeSousItems are only passed on to the lower steps.
void TImportateurCompetences::ImporterPiliers(const std::string* ACode, int32_t AProfondeur,
                                              int32_t AModeSousItems) {
  auto& piliers = TableDe<TXiPilierDeCompetence>(FBase);
  for (const TypePilierFichierCompetences& pilierFichier : FFichier.Piliers) {
    if (ACode && pilierFichier.Code != *ACode) continue;
    const auto tous = piliers.ListeNumeros();
    // Worked out again for each pillar, since earlier turns may have created or moved rows. With
    // orders 1, 4 and -2, ordreLibre is 5 and ordreNegatif ends at -3.
    int32_t ordreLibre = OrdreLibreApres(piliers, tous);
    int32_t ordreNegatif = 0;
    for (const uint32_t numero : tous)
      ordreNegatif = std::min(ordreNegatif, piliers.Donnees(numero).Ordre);
    --ordreNegatif;

    uint32_t pilier = piliers.PilierDeCode(pilierFichier.Code, false);
    // A pillar that came from the file is passed over with all its relations unless its code is in
    // the standard list, even in a reference import. "MATH" is therefore updated again.
    if (pilier != 0 && piliers.Donnees(pilier).DepuisXML && !EstCodeStandard(pilierFichier.Code))
      continue;
    if (pilier != 0) {
      // A copy, so the comparisons below still use the old values while the services change the
      // row. Each field has its own call, sent only when it differs.
      const TypePilierDeCompetence existant = piliers.Donnees(pilier);
      if (!existant.DepuisXML || Reference) {
        if (existant.Code != pilierFichier.Code)
          FServices->ModifierCodePilier(pilier, pilierFichier.Code);
        if (existant.Libelle != pilierFichier.Libelle)
          FServices->ModifierLibellePilier(pilier, pilierFichier.Libelle);
        if (existant.LibelleCourt != pilierFichier.LibelleCourt)
          FServices->ModifierLibelleCourtPilier(pilier, pilierFichier.LibelleCourt);
        if (existant.Ordre != pilierFichier.Ordre) {
          const uint32_t occupant = piliers.PilierDOrdre(pilierFichier.Ordre);
          int32_t ordre = pilierFichier.Ordre;
          // Two pillars must not end up with the same order. If another holds the file's order 2
          // and the greatest is 5, the holder goes to 6, or this pillar does when older orders
          // win. When moving the holder is refused, the change of this pillar is still tried.
          if (occupant != 0 && occupant != pilier) {
            if (AOlderOrdreWins)
              ordre = ordreLibre++;
            else
              SiPossible([&] { FServices->ModifierOrdrePilier(occupant, ordreLibre++); });
          }
          FServices->ModifierOrdrePilier(pilier, ordre);
        }
      }
    } else {
      TypePilierDeCompetence nouveau = piliers.NouvelArticle();
      nouveau.Libelle = pilierFichier.Libelle;
      nouveau.LibelleCourt = pilierFichier.LibelleCourt;
      nouveau.Code = pilierFichier.Code;
      nouveau.Ordre = pilierFichier.Ordre;
      nouveau.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(pilierFichier.Code);
      nouveau.DepuisXML = true;
      // The order has to be free before the creation. Here the holder takes the free negative
      // order, and a refusal ends the import instead of being ignored.
      if (const uint32_t occupant = piliers.PilierDOrdre(pilierFichier.Ordre); occupant != 0) {
        if (AOlderOrdreWins)
          nouveau.Ordre = ordreLibre++;
        else
          FServices->ModifierOrdrePilier(occupant, ordreNegatif);
      }
      pilier = FServices->CreerPilier(nouveau);
    }
    // Recorded even when nothing changed, so that Purger keeps the pillar.
    FPiliers.insert(pilier);
    for (const TypeRelationFichierCompetences& relationFichier : pilierFichier.Relations)
      ImporterRelation(pilierFichier, pilier, relationFichier, AProfondeur, AModeSousItems);
  }
}

// Links one pillar to one level, then goes down to the elements. The level is found by its code;
// without it, the relation and everything below it in the file is left out.
void TImportateurCompetences::ImporterRelation(
    const TypePilierFichierCompetences& APilierFichier, uint32_t APilier,
    const TypeRelationFichierCompetences& ARelationFichier, int32_t AProfondeur,
    int32_t AModeSousItems) {
  auto& paliers = TableDe<TXiPalier>(FBase);
  auto& relations = TableDe<TXiRelationPalierPilierDeCompetence>(FBase);
  const uint32_t palier = Premier(paliers, [&](const TypePalier& APalier) {
    return APalier.Code == ARelationFichier.IDPalier;
  });
  if (palier == 0) return;
  const auto relationsDuPalier = [&] {
    return Numeros(relations, [&](const TypeRelationPalierPilierDeCompetence& ARelation) {
      return ARelation.NumeroPalier == palier;
    });
  };
  uint32_t relation = Premier(relations, [&](const TypeRelationPalierPilierDeCompetence& A) {
    return A.NumeroPalier == palier && A.NumeroPilierDeCompetence == APilier;
  });
  // Outside a reference import, a relation that came from the file is not rewritten, but it is
  // still recorded and its elements are still imported.
  if (relation == 0 || !relations.Donnees(relation).DepuisXML || Reference) {
    TypeRelationPalierPilierDeCompetence modele =
        relation != 0 ? relations.Donnees(relation) : relations.NouvelArticle();
    modele.NumeroPalier = palier;
    modele.NumeroPilierDeCompetence = APilier;
    modele.LectureSeule = ARelationFichier.LectureSeule;
    // A relation already there keeps its sub-item and domain marks: the
    // sub-items step below sets the first again.
    if (relation == 0) {
      modele.AvecSousItems = false;
      modele.AvecValidationDomaine = false;
    }
    modele.ReferenceBO = ARelationFichier.ReferenceBO;
    modele.DepuisXML = true;
    modele.IdLPC = ARelationFichier.IdLPC;
    modele.CodeNOTANET = ARelationFichier.CodeNOTANET;
    modele.OrdreDansPalier = APilierFichier.Ordre;
    // The order is freed before the relation is written. With orders 1, 2 and 3 in this level and
    // 2 wanted, the holder of 2 goes to 4. The greatest order is sought again for each move, so
    // two displaced relations never get the same one.
    for (const uint32_t autre : relationsDuPalier()) {
      if (autre == relation || relations.Donnees(autre).OrdreDansPalier != modele.OrdreDansPalier)
        continue;
      int32_t plusGrand = 0;
      for (const uint32_t numero : relationsDuPalier())
        plusGrand = std::max(plusGrand, relations.Donnees(numero).OrdreDansPalier);
      TypeRelationPalierPilierDeCompetence deplacee = relations.Donnees(autre);
      deplacee.OrdreDansPalier = plusGrand + 1;
      FServices->ModifierRelation(autre, deplacee);
    }
    if (relation != 0) {
      if (!MemesChamps(modele, relations.Donnees(relation)))
        FServices->ModifierRelation(relation, modele);
    } else {
      relation = FServices->CreerRelation(modele);
    }
  }
  FRelations.insert(relation);
  // Depth 1 brings the elements, 2 adds the competences and 3 the sub-items. The flag, false only
  // for the pillar "P8", is carried down until ChargerSousItems copies it into EstReferenceParBO.
  if (APilier != 0 && AProfondeur >= 1)
    ImporterElements(ARelationFichier, APilier, palier, relation, APilierFichier.Code != "P8",
                     AProfondeur, AModeSousItems);
}

void TImportateurCompetences::ImporterElements(
    const TypeRelationFichierCompetences& ARelationFichier, uint32_t APilier, uint32_t APalier,
    uint32_t ARelation, bool AReferenceBO, int32_t AProfondeur, int32_t AModeSousItems) {
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBase);
  for (const TypeElementFichierCompetences& elementFichier : ARelationFichier.Elements) {
    // Pillar, level and order together identify an element, so an order changed in the file leads
    // to a new element, not to a moved one. On an existing element only the label is updated.
    uint32_t element = Premier(elements, [&](const TypeElementPilierDeCompetence& A) {
      return A.NumeroPilierDeCompetence == APilier && A.NumeroPalier == APalier &&
             A.Ordre == elementFichier.Ordre;
    });
    if (element != 0) {
      const TypeElementPilierDeCompetence& existant = elements.Donnees(element);
      if ((!existant.DepuisXML || Reference) && existant.Libelle != elementFichier.Libelle)
        FServices->ModifierLibelleElement(element, elementFichier.Libelle);
    } else {
      TypeElementPilierDeCompetence nouveau = elements.NouvelArticle();
      nouveau.CodeReference = elementFichier.CodeReference;
      nouveau.Ordre = elementFichier.Ordre;
      nouveau.Libelle = elementFichier.Libelle;
      nouveau.NumeroPilierDeCompetence = APilier;
      nouveau.NumeroPalier = APalier;
      try {
        element = FServices->CreerElement(nouveau);
      } catch (const std::exception&) {
        // A refused element is skipped together with its competences, and the import goes on with
        // the next one.
        continue;
      }
    }
    FElements.insert(element);
    if (AProfondeur >= 2)
      ImporterCompetences(elementFichier, element, APilier, ARelation, AReferenceBO, AProfondeur,
                          AModeSousItems);
  }
}

// Creates or updates the competences of one element, then treats their sub-items according to
// AModeSousItems.
void TImportateurCompetences::ImporterCompetences(
    const TypeElementFichierCompetences& AElementFichier, uint32_t AElement, uint32_t APilier,
    uint32_t ARelation, bool AReferenceBO, int32_t AProfondeur, int32_t AModeSousItems) {
  auto& competences = TableDe<TXiCompetence>(FBase);
  auto& sousItems = TableDe<TXiSousItem>(FBase);
  const auto deLElement = [&] {
    return Numeros(competences, [&](const TypeCompetence& A) {
      return A.NumeroElementPilierDeCompetence == AElement;
    });
  };
  for (const TypeCompetenceFichierCompetences& competenceFichier : AElementFichier.Competences) {
    // Recomputed at each turn, because the previous one may have added a competence or moved one
    // to the end.
    int32_t ordreLibre = OrdreLibreApres(competences, deLElement());
    // Searches the whole table by identifier, not just this element: a competence that the file
    // places elsewhere is moved by modeleDe and keeps its number.
    uint32_t competence = Premier(competences, [&](const TypeCompetence& A) {
      return A.IdCompetence == competenceFichier.ID;
    });
    // Works on a copy, so fields that the file does not give keep the value of the row or of the
    // new article.
    const auto modeleDe = [&](TypeCompetence AModele) {
      AModele.NumeroElementPilierDeCompetence = AElement;
      AModele.Ordre = competenceFichier.Ordre;
      AModele.CodeReference = competenceFichier.CodeReference;
      AModele.Libelle = competenceFichier.LibelleEtendu;
      AModele.IdCompetence = competenceFichier.ID;
      AModele.IdLPC = competenceFichier.IdLPC;
      return AModele;
    };
    // Another competence of the element holding the order moves to the end,
    // or this one does when the older order wins.
    const auto resoudreConflit = [&](TypeCompetence& AModele) {
      const uint32_t occupant = Premier(competences, [&](const TypeCompetence& A) {
        return A.NumeroElementPilierDeCompetence == AElement && A.Ordre == AModele.Ordre;
      });
      // A competence already holding its own order needs no move.
      if (occupant == 0 || occupant == competence) return;
      if (AOlderOrdreWins) {
        AModele.Ordre = ordreLibre++;
        return;
      }
      TypeCompetence deplacee = competences.Donnees(occupant);
      deplacee.Ordre = ordreLibre++;
      FServices->ModifierCompetence(occupant, deplacee);
    };
    try {
      if (competence != 0) {
        const TypeCompetence existante = competences.Donnees(competence);
        if (!existante.DepuisXML || Reference) {
          TypeCompetence modele = modeleDe(existante);
          // Compared before the conflict is settled: a row that already matches the file must not
          // push another one aside.
          if (!MemesChamps(modele, existante)) {
            resoudreConflit(modele);
            FServices->ModifierCompetence(competence, modele);
          }
        }
      } else {
        TypeCompetence modele = modeleDe(competences.NouvelArticle());
        resoudreConflit(modele);
        competence = FServices->CreerCompetence(modele);
      }
    } catch (const std::exception&) {
      // A refusal skips the competence and its sub-items, and leaves it out of FCompetences.
      continue;
    }
    FCompetences.insert(competence);
    if (AProfondeur < 3 || competenceFichier.SousItems.empty()) continue;
    const std::vector<uint32_t> actuels =
        Numeros(sousItems, [&](const TypeSousItem& A) { return A.NumeroCompetence == competence; });
    // Mode 0 loads the file's sub-items, and mode 1 does so unless one already present has been
    // evaluated. Any other value loads none and only marks the relation when sub-items exist.
    int32_t mode = AModeSousItems;
    if (mode == 1) {
      if (std::any_of(actuels.begin(), actuels.end(),
                      [&](uint32_t ASousItem) { return SousItemEvalue(ASousItem); })) {
        // One evaluated sub-item protects the whole group: all of them are recorded, so the purge
        // leaves them, and none is loaded from the file.
        FSousItems.insert(actuels.begin(), actuels.end());
        SiPossible([&] { FServices->ModifierAvecSousItems(ARelation, true); });
        continue;
      }
      mode = 0;
    }
    if (mode == 0) {
      SiPossible([&] { FServices->ModifierAvecSousItems(ARelation, true); });
      ChargerSousItems(competenceFichier, competence, APilier, AReferenceBO);
    } else if (!actuels.empty()) {
      SiPossible([&] { FServices->ModifierAvecSousItems(ARelation, true); });
    }
  }
}

// A single row in either table is enough, whether it links the sub-item to a pupil or to an
// evaluation. A table absent from the base counts as empty.
bool TImportateurCompetences::SousItemEvalue(uint32_t ASousItem) {
  if (auto* eleves = TableSiPresente<TXiRelationEleveSousItem>(FBase))
    if (Premier(*eleves, [&](const TypeRelationEleveSousItem& A) {
          return A.NumeroSousItem == ASousItem;
        }) != 0)
      return true;
  if (auto* evaluations = TableSiPresente<TXiRelationEvaluationSousItem>(FBase))
    if (Premier(*evaluations, [&](const TypeRelationEvaluationSousItem& A) {
          return A.NumeroSousItem == ASousItem;
        }) != 0)
      return true;
  return false;
}

// Creates or updates the sub-items of one competence. Apart from a bad order in the file, refusals
// are passed over one sub-item at a time.
void TImportateurCompetences::ChargerSousItems(
    const TypeCompetenceFichierCompetences& ACompetenceFichier, uint32_t ACompetence,
    uint32_t APilier, bool AReferenceBO) {
  auto& sousItems = TableDe<TXiSousItem>(FBase);
  auto& piliers = TableDe<TXiPilierDeCompetence>(FBase);
  const bool infcom = APilier != 0 && APilier == piliers.PilierINFCOM();
  for (const TypeSousItemFichierCompetences& sousItemFichier : ACompetenceFichier.SousItems) {
    // Read again at each turn, so that sub-items created or moved by the previous one are counted.
    const std::vector<uint32_t> deLaCompetence = Numeros(
        sousItems, [&](const TypeSousItem& A) { return A.NumeroCompetence == ACompetence; });
    int32_t ordreLibre = OrdreLibreApres(sousItems, deLaCompetence);
    TypeSousItem modele;
    modele.NumeroCompetence = ACompetence;
    modele.Libelle = sousItemFichier.Libelle;
    if (sousItemFichier.AvecCode) {
      modele.Code = sousItemFichier.Code;
    } else if (infcom) {
      // A sub-item already given its code by an earlier import keeps it:
      // a fresh code each time would make every import replace it.
      uint32_t deja = 0;
      for (const uint32_t numero : deLaCompetence)
        if (!sousItemFichier.ID.empty() &&
            sousItems.Donnees(numero).IdSousItem == sousItemFichier.ID)
          deja = numero;
      // For a pillar coded "X" and a last identifier of 41, the new code is "X.42".
      modele.Code = deja != 0 ? sousItems.Donnees(deja).Code
                              : piliers.Donnees(APilier).Code + "." +
                                    std::to_string(sousItems.DernierIdent() + 1);
    }
    modele.EstReferenceParBO = AReferenceBO;
    // Text that is no number raises here, outside any SiPossible, and so ends the whole import.
    modele.Ordre = OrdreSousItemFichierCompetences(sousItemFichier.Ordre);
    modele.Optionnel = sousItemFichier.Optionnel;
    modele.IdSousItem = sousItemFichier.ID;
    // Sub-items are found by their code within their competence; one without
    // a code by its identifier.
    const uint32_t existant = [&]() -> uint32_t {
      for (const uint32_t numero : deLaCompetence) {
        const TypeSousItem& sousItem = sousItems.Donnees(numero);
        if (modele.Code.empty() ? sousItem.Code.empty() && sousItem.IdSousItem == modele.IdSousItem
                                : sousItem.Code == modele.Code)
          return numero;
      }
      return 0;
    }();
    // The row being updated is left out, since keeping its own order is no conflict.
    const uint32_t occupant = [&]() -> uint32_t {
      for (const uint32_t numero : deLaCompetence)
        if (numero != existant && sousItems.Donnees(numero).Ordre == modele.Ordre) return numero;
      return 0;
    }();
    // The holder always makes way here, whatever AOlderOrdreWins says: with orders 1, 2 and 3, it
    // goes to 4.
    const auto deplacerOccupant = [&] {
      if (occupant == 0) return;
      TypeSousItem deplace = sousItems.Donnees(occupant);
      deplace.Ordre = ordreLibre++;
      SiPossible([&] { FServices->ModifierSousItem(occupant, deplace); });
    };
    if (existant != 0) {
      const TypeSousItem stocke = sousItems.Donnees(existant);
      if (!stocke.DepuisXML || Reference) {
        deplacerOccupant();
        // The model was built from scratch, so identity and origin are taken from the stored row;
        // otherwise the update would overwrite them and they could count as differences.
        modele.Ident = stocke.Ident;
        modele.DepuisXML = stocke.DepuisXML;
        if (!MemesChamps(modele, stocke))
          SiPossible([&] { FServices->ModifierSousItem(existant, modele); });
      }
      // Recorded even if the update was refused or not needed, so the purge does not take it for a
      // stale row.
      FSousItems.insert(existant);
    } else {
      deplacerOccupant();
      // The insertion needs the number that the creation returns, so a refused creation records
      // nothing.
      SiPossible([&] { FSousItems.insert(FServices->CreerSousItem(modele)); });
    }
  }
}

// Removes the rows that the import did not meet. It is only meaningful right after the import
// steps of the same run, since an empty set would make every row look stale.
void TImportateurCompetences::Purger() {
  auto& paliers = TableDe<TXiPalier>(FBase);
  auto& piliers = TableDe<TXiPilierDeCompetence>(FBase);
  auto& relations = TableDe<TXiRelationPalierPilierDeCompetence>(FBase);
  auto& elements = TableDe<TXiElementPilierDeCompetence>(FBase);
  auto& competences = TableDe<TXiCompetence>(FBase);
  auto& sousItems = TableDe<TXiSousItem>(FBase);
  // A row still referenced cannot go; the purge goes on with the others.
  if (Reference) {
    // Only read-only relations that came from the file can go. They go first, because the levels
    // and pillars below are removed only once no relation names them.
    for (const uint32_t relation :
         Numeros(relations, [](const TypeRelationPalierPilierDeCompetence& A) {
           return A.LectureSeule && A.DepuisXML;
         }))
      if (!FRelations.contains(relation))
        SiPossible([&] { FServices->SupprimerRelation(relation); });
    // AChamp points to a member, so the same search serves the level side and the pillar side.
    const auto sansRelation = [&](auto AChamp, uint32_t ANumero) {
      return Premier(relations, [&](const TypeRelationPalierPilierDeCompetence& A) {
               return A.*AChamp == ANumero;
             }) == 0;
    };
    for (const uint32_t palier : paliers.ListeNumeros())
      if (!FPaliers.contains(palier) &&
          sansRelation(&TypeRelationPalierPilierDeCompetence::NumeroPalier, palier))
        SiPossible([&] { FServices->SupprimerPalier(palier); });
    for (const uint32_t pilier : piliers.ListeNumeros())
      if (!FPiliers.contains(pilier) &&
          sansRelation(&TypeRelationPalierPilierDeCompetence::NumeroPilierDeCompetence, pilier))
        SiPossible([&] { FServices->SupprimerPilier(pilier); });
  }
  // Below the relations, only the content of those met by this import is purged.
  for (const uint32_t relation : FRelations) {
    if (!relations.ArticleExiste(relation)) continue;
    const TypeRelationPalierPilierDeCompetence lien = relations.Donnees(relation);
    for (const uint32_t element : Numeros(elements, [&](const TypeElementPilierDeCompetence& A) {
           return A.NumeroPilierDeCompetence == lien.NumeroPilierDeCompetence &&
                  A.NumeroPalier == lien.NumeroPalier;
         })) {
      // A stale element is removed without looking at what lies under it; the search goes deeper
      // only under elements that stay. The same holds for competences.
      if (!FElements.contains(element)) {
        SiPossible([&] { FServices->SupprimerElement(element); });
        continue;
      }
      for (const uint32_t competence : Numeros(competences, [&](const TypeCompetence& A) {
             return A.NumeroElementPilierDeCompetence == element;
           })) {
        if (!FCompetences.contains(competence)) {
          SiPossible([&] { FServices->SupprimerCompetence(competence); });
          continue;
        }
        for (const uint32_t sousItem : Numeros(sousItems, [&](const TypeSousItem& A) {
               return A.NumeroCompetence == competence;
             }))
          if (!FSousItems.contains(sousItem))
            SiPossible([&] { FServices->SupprimerSousItem(sousItem); });
      }
    }
  }
}

namespace {

// Built on first use and null until an importer is stored in it. Returning a reference lets the
// factory replace or release the one instance.
std::unique_ptr<TImportateurCompetences>& ImportateurDuProcessus() {
  static std::unique_ptr<TImportateurCompetences> importateur;
  return importateur;
}

}  // namespace

// The process keeps ownership. The pointer is good until Liberer is called or an importer is asked
// for another base, and it is null when the file could not be read. For the same base the importer
// is reused with the data already read, so AFichier counts only when one is built.
TImportateurCompetences* TImportateurCompetenceFactrory::GetImportateurCompetence(
    TBaseXi& ABase, bool AOlderOrdreWins, bool AImportSocleComm, const std::string& AFichier) {
  std::unique_ptr<TImportateurCompetences>& importateur = ImportateurDuProcessus();
  if (!importateur || &importateur->Base() != &ABase) {
    // Dropped before the attempt below, so that a failed read gives null and not the importer of
    // another base.
    if (importateur && &importateur->Base() != &ABase) importateur.reset();
    try {
      const std::string fichier =
          AFichier.empty() ? TPath::RepertoireModule() + std::string(kNomFichierCompetences)
                           : AFichier;
      importateur = std::make_unique<TImportateurCompetences>(ABase, fichier);
    } catch (const std::exception&) {
      // No file, or one that cannot be read: the base gets nothing from it.
    }
  }
  if (importateur) {
    // Set at each call, also on a reused importer: ImporterTout leaves Reference false, so it has
    // to be given again.
    importateur->AOlderOrdreWins = AOlderOrdreWins;
    importateur->Reference = AImportSocleComm;
  }
  return importateur.get();
}

// Pointers obtained earlier from the factory are no longer valid afterwards; the next request
// reads the file again.
void TImportateurCompetenceFactrory::Liberer() {
  ImportateurDuProcessus().reset();
}

// Without a readable file there is no importer, and the conversion does nothing and reports no
// error.
void TConvertisseurImportCompetences::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (TImportateurCompetences* importateur =
          TImportateurCompetenceFactrory::GetImportateurCompetence(FBase, false, true))
    importateur->Executer(AErreur);
}

// Acts only when there were no articles before, so existing data is not overwritten at this point.
void TGestionnaireArticlesInitiauxBaseCompetence::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  TImportateurCompetences* importateur =
      TImportateurCompetenceFactrory::GetImportateurCompetence(FBase, false, true, FFichier);
  if (!importateur) return;
  importateur->ImporterPaliers();
  // Full depth, no purge, and sub-items loaded without the test for evaluations.
  importateur->ImporterTout(3, false, 0);
}

// Brings in the levels alone. The factory call has just set Reference to true, so they are marked
// DepuisXML.
void TGestionnaireArticlesInitiauxPalier::InitialiserArticlesParDefaut(
    uint32_t ANombreArticlesAvant) {
  if (ANombreArticlesAvant != 0) return;
  TImportateurCompetences* importateur =
      TImportateurCompetenceFactrory::GetImportateurCompetence(FBase, false, true, FFichier);
  if (!importateur) return;
  importateur->ImporterPaliers();
}

}  // namespace calvane
