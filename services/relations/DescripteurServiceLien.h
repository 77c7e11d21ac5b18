#pragma once

// One descriptor per link or referential service: its interface, its table and, in slot order,
// each operation with the standard form it follows. The descriptor alone gives the service's
// declarations (which parameters travel as rows of which table), its registration (client-kind
// mask 10), its factory and the checks of its standard operations; the service class only
// forwards each operation to its form and writes what departs from it. Main thread only.
//
//   const TDescripteurServiceLien& Descripteur() {
//     static const TDescripteurServiceLien descripteur{
//         "TServiceRelationOrientationNiveau", &IServiceRelationOrientationNiveau::Table,
//         &TableLien<TXiRelationOrientationNiveau>,
//         {{"Creer", TypeFormeStandard::Creation, "",
//           {{"ANumeroOrientation", "NumeroOrientation", &TableLien<TXiOrientation>},
//            {"ANumeroNature", "NumeroNature", &TableLien<TXiNature>, true}}},
//          {"ModifierNature", TypeFormeStandard::ModificationChamp,
//           "ANumeroRelationOrientationNiveau",
//           {{"ANumeroNature", "NumeroNature", &TableLien<TXiNature>, true}}},
//          ...}};
//     return descripteur;
//   }

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

class TRuzBase;
struct IInfoServiceInvocable;
struct TTableServiceInvocable;

// The table of class X in a base, null when the base has none.
using TFonctionTableLien = TXiClientServeur_* (*)(TBaseXi&);
template <class X>
TXiClientServeur_* TableLien(TBaseXi& ABase) {
  return TableDeBaseSiPresente<X>(ABase);
}

enum class TypeFormeStandard : uint8_t {
  CreationSurModele,    // a whole row (var), out ANumeroCree
  Creation,             // field values, out ANumeroCree
  ModificationArticle,  // the row, a whole row (var)
  ModificationChamp,    // the row, one field's value
  Tableau,              // an array of rows, the single operation's values, AOption
  Suppression,          // the row
  SuppressionTous,      // AOption: every live row through Supprimer
  Propre                // the service's own; only its declarations come from here
};

// The test of the service's own row before a single operation writes.
enum class TypeTestArticle : uint8_t {
  Aucun,       // reading the row refuses a missing one
  Existence,   // 0 refused
  Modifiable,  // existence, then the table's modifiable test
  Supprimable  // existence, then the table's deletable test
};

enum class TypeVerbeTableau : uint8_t { Creation, Modification, Suppression };

// Where an array operation's loop runs.
enum class TypeTransactionTableau : uint8_t {
  Aucune,        // each element stands by itself within the invoked call
  SiAnnulation,  // one transaction of its own under OOT_AnnulerSiErreur only
  Toujours       // one transaction of its own, committed with what it reports
};

// A parameter that carries a row number of another table (or, for ArticleEntier, a whole row),
// and the field it fills.
struct TParametreLigneLien {
  std::string_view Parametre;
  std::string_view Champ;
  TFonctionTableLien Table = nullptr;
  // An optional reference: 0 passes the service's test.
  bool ZeroAccepte = false;
  // False when the service leaves the test to the table.
  bool Teste = true;
  // The parameter whose value chooses the table among those the base associates with
  // TableParGenre's kinds; empty for a fixed table.
  std::string_view ParametreGenre = {};
  // The parameter is a whole row of Table (a modification's new row).
  bool ArticleEntier = false;
};

struct TOperationLien {
  std::string_view Nom;
  TypeFormeStandard Forme;
  // The parameter naming the service's own row(s): a number, a whole row, an array; empty when
  // none. An array's elements are declared under its name followed by ".Elements".
  std::string_view Article;
  // The other row parameters, in the order the service tests them.
  std::vector<TParametreLigneLien> Lignes = {};
  TypeTestArticle Test = TypeTestArticle::Aucun;
  // The field a single-field change sets; for a creation, the fields its plain values fill,
  // in parameter order.
  std::vector<std::string_view> Champs = {};
  // An array operation: its single operation, its result, its count and its transaction.
  std::string_view Unitaire = {};
  TypeVerbeTableau Verbe = TypeVerbeTableau::Modification;
  bool CompterSucces = true;
  TypeTransactionTableau Transaction = TypeTransactionTableau::Aucune;
  // The table of the array's elements when it is not the service's.
  TFonctionTableLien TableElements = nullptr;
};

struct TDescripteurServiceLien {
  std::string_view Classe;
  const TTableServiceInvocable& (*Interface)();
  TFonctionTableLien Table;
  std::vector<TOperationLien> Operations;
  // The kind whose associated tables a ParametreGenre chooses among, by ordinal.
  std::vector<TXiClientServeur_*> (*TablesParGenre)(TBaseXi&) = nullptr;

  // Raises when no operation has that name.
  const TOperationLien& Operation(std::string_view ANom) const;
};

// Every descriptor registered at start-up, in registration order.
std::vector<const TDescripteurServiceLien*>& DescripteursServicesLiens();
void EnregistrerDescripteurServiceLien(const TDescripteurServiceLien& ADescripteur);

// The parameters the descriptor makes travel as rows, "Methode.Parametre -> table class" one
// a line, in slot order: what the registry test compares with its committed list.
std::vector<std::string> DeclarationsDescripteur(const TDescripteurServiceLien& ADescripteur,
                                                 TBaseXi& ABase);

// Declares them on the interface's description; a table the image does not store travels as
// plain numbers. An unknown method or parameter raises "Paramètre inconnu : ...".
void DeclarerDescripteur(const TDescripteurServiceLien& ADescripteur,
                         IInfoServiceInvocable& ADescription, TRuzBase& ARuzBase, TBaseXi& ABase);

}  // namespace calvane
