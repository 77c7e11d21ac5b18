/*
 * Declares the pupil row, the bundle of tables it points to and the table class that indexes it.
 * Rows refer to other tables by uint32_t numbers, grouped into current-year, previous-year and
 * birth data, and the BOOST_DESCRIBE lists make the members visible to reflection. The class keeps
 * one index pointer per searchable field, and its list methods all pass through the private
 * template Liste, which turns one field value into a key and the key into row numbers.
 */
#pragma once

// Pupils as the national pupil database lists them, before they are matched
// with the school's own pupils.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "schooldata/eleves/TableMrv_Provenance.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"

namespace calvane {

// A forward declaration is enough, as the base is only taken by reference here.
class TBaseXi;

// The part of a pupil's row that belongs to the current school year. Indexes and references reach
// it through paths such as InfoAnneeEnCours.NumeroMEFGEP, so renaming a member means changing
// those strings too.
struct TypeInfoAnneeEnCoursGEP {
  uint32_t NumeroMEFGEP = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  // Starts at 0 in a bare struct; InitialiserNouvelArticle replaces that with RegimeSortieVide.
  // Code that fills a row without that call has to set it itself.
  uint32_t NumeroRegimeSortie = 0;  // required
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
// Boost.Describe sees only the members named here, so a new field must be added to this list as
// well as to the struct.
BOOST_DESCRIBE_STRUCT(TypeInfoAnneeEnCoursGEP, (),
                      (NumeroMEFGEP, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie,
                       NumeroStatutEleve, DateDebutScolarite, DateFinScolarite))

struct TypeInfoAnneePrecedenteGEP {
  uint32_t NumeroMEFGEP = 0;
  // Last year's class is kept as text and has no declared reference, unlike the current
  // NumeroDivision.
  std::string NomClasse;
  uint32_t NumeroEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeInfoAnneePrecedenteGEP, (),
                      (NumeroMEFGEP, NomClasse, NumeroEtablissement))

struct TypeEleveGEP {
  // The row's own identifier, whereas the Numero fields declared in DeclarerReferencements hold
  // numbers of rows in other tables.
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  std::string Prenom2;
  std::string Prenom3;
  // NumeroDansEtablissement and NumeroNational are text despite their names, so they compare as
  // strings: "10" comes before "9".
  std::string NumeroDansEtablissement;
  std::string NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t NumeroDivision = 0;
  uint32_t NumeroCoordonneesMemoire = 0;
  uint32_t NumeroProvenance = 0;
  uint32_t NumeroMotifDeSortie = 0;
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  bool ATraiter = false;
  bool AdhesionTransport = false;
  uint32_t IdPrv = 0;
  uint32_t IdentSconet = 0;
  // The establishment of the base the pupil belongs to, set from the main establishment on a new
  // row. It is distinct from InfoAnneePrecedente.NumeroEtablissement, which points into another
  // table.
  uint32_t NumeroEtablissementBase = 0;
  TDateTime DateModifSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEleveGEP, (),
                      (Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement,
                       NumeroNational, InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente,
                       NumeroDivision, NumeroCoordonneesMemoire, NumeroProvenance,
                       NumeroMotifDeSortie, DateEntreeEtablissement, DateSortieEtablissement,
                       ATraiter, AdhesionTransport, IdPrv, IdentSconet, NumeroEtablissementBase,
                       DateModifSconet))

// The tables a national-database pupil points to.
struct TTablesEleveGEP {
  // Reference members have to be bound when the struct is built and cannot be bound again, so a
  // table set is fixed for the life of the pupil table. CreerDansBase fills them in this order.
  TXiCoordonneesMemoire& CoordonneesMemoire;
  TXiDivisionGEP& Divisions;
  TXiMEFGEP& MEFGEP;
  TXiMotifDeSortie& MotifsDeSortie;
  TXiPays& Pays;
  TXiProvenance& Provenances;
  TXiRegimeEleve& RegimesEleve;
  TXiRegimeSortie& RegimesSortie;
  TXiStatutEleve& StatutsEleve;
  TXiVille& Villes;
};

// Pupil table with its indexes and references. It owns neither the linked tables nor a copy of
// their rows.
class TXiEleveGEP : public TXiMrv<TypeEleveGEP> {
  CALVANE_CLASSE(TXiEleveGEP, TXiMrv<TypeEleveGEP>)

 public:
  // Takes each linked table from ABase and passes them to the constructor; the caller owns the
  // result.
  static std::unique_ptr<TXiEleveGEP> CreerDansBase(TBaseXi& ABase);
  TXiEleveGEP(TLiensTablesExterieures ALiens, TTablesEleveGEP ATables);

  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeEleveGEP& AArticle) const override;

  std::vector<uint32_t> ElevesGEPDeCoordonneesMemoire(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeDivision(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeEtablissementBase(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeMEFGEP(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeMEFGEPPrecedent(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeMotifDeSortie(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDePaysNaissance(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDePaysNat(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeProvenance(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeRegimeEleve(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeRegimeSortie(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeStatutEleve(uint32_t ANumero);
  std::vector<uint32_t> ElevesGEPDeVilleNaissance(uint32_t ANumero);

  TIndex* IndexNomPrenomNaissance() const { return FIndexNomPrenomNaissance; }

 private:
  // Shared search behind the ElevesGEPDe methods. AIndex and the field that ARemplir writes must
  // match, which nothing checks: with a mismatch the index would compare a field left at its
  // default.
  template <class Remplir>
  std::vector<uint32_t> Liste(TIndex* AIndex, Remplir ARemplir) {
    // A fresh key for each call, so no value is left over from an earlier search.
    TypeEleveGEP cle;
    ARemplir(cle);
    // No column count is passed, as each index given to Liste has a single column; the other
    // fields of the key do not matter.
    return AIndex->NumerosPourCle(cle);
  }

  // Source of the establishment tables and of the main establishment's number; used after
  // construction, hence kept as a member.
  TLiensTablesExterieures FLiens;
  TTablesEleveGEP FTables;
  // The index pointers have no initialiser and are set in the constructor body, so they must not
  // be read before it has run.
  TIndex* FIndexNomPrenomNaissance;
  TIndex* FIndexNumeroDansEtablissement;
  TIndex* FIndexNumeroNational;
  TIndex* FIndexEtablissementBase;
  TIndex* FIndexIdentSconet;
  TIndex* FIndexCoordonneesMemoire;
  TIndex* FIndexDivision;
  TIndex* FIndexEtablissementPrecedent;
  TIndex* FIndexMEFGEP;
  TIndex* FIndexMEFGEPPrecedent;
  TIndex* FIndexMotifDeSortie;
  TIndex* FIndexPaysNaissance;
  TIndex* FIndexPaysNat;
  TIndex* FIndexProvenance;
  TIndex* FIndexRegimeEleve;
  TIndex* FIndexRegimeSortie;
  TIndex* FIndexStatutEleve;
  TIndex* FIndexVilleNaissance;
};

}  // namespace calvane
