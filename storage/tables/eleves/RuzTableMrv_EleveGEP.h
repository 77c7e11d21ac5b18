/*
 * Describes the pupil record in two layouts that share a common beginning, and the classes that
 * convert them to articles. The class template holds the shared reader and the referenced tables,
 * and takes its own base class according to the layout. TRuzEleveGEP adds the writing direction;
 * TRuzEleveGEPAvant22 adds no conversion of its own. The factory declared last chooses between the
 * two.
 */
#pragma once

// The stored form of the table "ELEVEGEP", the pupils of the national
// import, and the reader of bases below 22 that lack the entry date.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/eleves/RuzTableMrv_Eleve.h"

namespace calvane {

// References are held as idents of rows in other tables and become numbers only when the record is
// read into an article. The defaults give a new record zero idents and zero dates.
struct TypeRuzInfoAnneeEnCoursGEP {
  uint32_t IdentMEFGEP = 0;
  bool Redoublant = false;
  uint32_t IdentRegimeEleve = 0;
  uint32_t IdentRegimeSortie = 0;
  uint32_t IdentStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
// Boost.Describe sees only the members listed here. A field added to the struct but not to the
// list compiles, yet stays invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzInfoAnneeEnCoursGEP, (),
                      (IdentMEFGEP, Redoublant, IdentRegimeEleve, IdentRegimeSortie,
                       IdentStatutEleve, DateDebutScolarite, DateFinScolarite))

struct TypeRuzInfoAnneePrecedenteGEP {
  uint32_t IdentMEFGEP = 0;
  // The previous class is kept as plain text, so unlike its two neighbours it is copied without
  // any table lookup.
  std::string NomClasse;
  uint32_t IdentEtablissement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfoAnneePrecedenteGEP, (),
                      (IdentMEFGEP, NomClasse, IdentEtablissement))

struct TypeRuzEleveGEPDebut {
  // The shared part stops just before the point where the layouts diverge. A field added here
  // would change both of them, including the one for older bases.
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  std::string Prenom2;
  std::string Prenom3;
  std::string NumeroDansEtablissement;
  std::string NumeroNational;
  TypeRuzInfoNaissance InfoNaissance;
  TypeRuzInfoAnneeEnCoursGEP InfoAnneeEnCours;
  TypeRuzInfoAnneePrecedenteGEP InfoAnneePrecedente;
  uint32_t IdentDivision = 0;
  uint32_t IdentProvenance = 0;
  uint32_t IdentMotifDeSortie = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveGEPDebut, (),
                      (Ident, Nom, Prenom, Prenom2, Prenom3, NumeroDansEtablissement,
                       NumeroNational, InfoNaissance, InfoAnneeEnCours, InfoAnneePrecedente,
                       IdentDivision, IdentProvenance, IdentMotifDeSortie))

struct TypeRuzEleveGEP : TypeRuzEleveGEPDebut {
  // The only field the older layout lacks. It sits between the common beginning and the remaining
  // fields, which is why those are repeated in both structs instead of being inherited.
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  bool AdhesionTransport = false;
  uint32_t IdPrv = 0;
  uint32_t IdentEtablissementBase = 0;
  TDateTime DateModifSconet = 0;
};
// Naming the base in the second argument makes the inherited members reachable through the
// description; this list holds only the struct's own fields.
BOOST_DESCRIBE_STRUCT(TypeRuzEleveGEP, (TypeRuzEleveGEPDebut),
                      (DateEntreeEtablissement, DateSortieEtablissement, AdhesionTransport, IdPrv,
                       IdentEtablissementBase, DateModifSconet))

// Bases below 22: without the entry date.
struct TypeRuzEleveGEPAvant22 : TypeRuzEleveGEPDebut {
  // From here on the fields match the current layout in name, type and order, which lets the
  // shared reader copy them without a test.
  TDateTime DateSortieEtablissement = 0;
  bool AdhesionTransport = false;
  uint32_t IdPrv = 0;
  uint32_t IdentEtablissementBase = 0;
  TDateTime DateModifSconet = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveGEPAvant22, (TypeRuzEleveGEPDebut),
                      (DateSortieEtablissement, AdhesionTransport, IdPrv, IdentEtablissementBase,
                       DateModifSconet))

struct TTablesReferenceesEleveGEP {
  // Plain pointers that this struct does not delete. The constructor sets each of them, so the
  // null defaults are replaced at once.
  TXiClientServeur_* Villes = nullptr;
  TXiClientServeur_* Pays = nullptr;
  TXiClientServeur_* MEFGEP = nullptr;
  TXiClientServeur_* RegimesEleve = nullptr;
  TXiClientServeur_* RegimesSortie = nullptr;
  TXiClientServeur_* StatutsEleve = nullptr;
  TXiClientServeur_* Etablissements = nullptr;
  TXiClientServeur_* Divisions = nullptr;
  TXiClientServeur_* Provenances = nullptr;
  TXiClientServeur_* MotifsDeSortie = nullptr;
  TXiClientServeur_* EtablissementsBase = nullptr;

  explicit TTablesReferenceesEleveGEP(const TRuzBaseMrv& ABase);
};

// The current layout derives from TRuzXiMrvType and any other from TRuzXiMrvTypeAncien. The base
// clause can't use the TBase alias, which is declared inside the class, so the two conditions must
// stay identical.
template <class TRuz>
class TRuzEleveGEPAncien_Base : public std::conditional_t<std::is_same_v<TRuz, TypeRuzEleveGEP>,
                                                          TRuzXiMrvType<TXiEleveGEP, TRuz>,
                                                          TRuzXiMrvTypeAncien<TXiEleveGEP, TRuz>> {
  using TBase =
      std::conditional_t<std::is_same_v<TRuz, TypeRuzEleveGEP>, TRuzXiMrvType<TXiEleveGEP, TRuz>,
                         TRuzXiMrvTypeAncien<TXiEleveGEP, TRuz>>;

 public:
  // The base class is built first, then FReferences looks up its tables in the same ABase.
  TRuzEleveGEPAncien_Base(TRuzBaseMrv& ABase, const std::string& ANom,
                          const TypeVersion& APremiereVersion, TXiEleveGEP* AXi)
      : TBase(ABase, ANom, APremiereVersion, AXi), FReferences(ABase) {}

 protected:
  void RuzVersArticle(const TRuz& ARuz, TypeEleveGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;

  // Protected so that TRuzEleveGEP can use the same pointers when writing as the shared reader
  // uses when reading.
  TTablesReferenceesEleveGEP FReferences;
};

// Reads through the inherited method and adds the conversion from article to record.
class TRuzEleveGEP : public TRuzEleveGEPAncien_Base<TypeRuzEleveGEP> {
  CALVANE_CLASSE(TRuzEleveGEP, TRuzXiMrv)

 public:
  using TRuzEleveGEPAncien_Base::TRuzEleveGEPAncien_Base;

 protected:
  void ArticleVersRuz(const TypeEleveGEP& AArticle, TypeRuzEleveGEP& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// Overrides no ArticleVersRuz: this layer converts old records in the reading direction only.
class TRuzEleveGEPAvant22 : public TRuzEleveGEPAncien_Base<TypeRuzEleveGEPAvant22> {
  CALVANE_CLASSE(TRuzEleveGEPAvant22, TRuzXiMrv)

 public:
  using TRuzEleveGEPAncien_Base::TRuzEleveGEPAncien_Base;
};

TRuzXi* InstancierTableStockee(const TXiEleveGEP*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
