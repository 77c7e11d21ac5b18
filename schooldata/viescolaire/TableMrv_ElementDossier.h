#pragma once

// The elements of the school-life files: each points to one school-life event
// of the pupil (an absence, a lateness, an exemption, a punishment...) kept in
// the table of its kind. An event may belong to several files.

#include <boost/describe.hpp>
#include <cstdint>
#include <string_view>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiDossier;

enum TypeGenreElementDossier : uint8_t {
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication,
  GE_ConvocationVS,
  GE_AbsenceRepas,
  GE_AbsenceInternat,
  GE_PassageInfirmerie
};
BOOST_DESCRIBE_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition,
                    GE_Sanction, GE_Communication, GE_ConvocationVS, GE_AbsenceRepas,
                    GE_AbsenceInternat, GE_PassageInfirmerie)

struct TypeElementDossier {
  uint32_t Ident = 0;
  uint32_t NumeroDossier = 0;
  TypeGenreElementDossier GenreElement = GE_Absence;
  uint32_t NumeroElement = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeElementDossier, (),
                      (Ident, NumeroDossier, GenreElement, NumeroElement, PublicationWeb))

// Declares on a table the reference from its event number field to the row of the table its
// element kind field selects, by row number; the kinds without a table reference nothing.
template <class T>
void DeclarerReferencementElementDossier(TXiClientServeur<T>& ATable, std::string_view ANumero,
                                         std::string_view AGenre, bool AZeroAccepte) {
  ATable.template DeclarerReferencementParGenre<TypeGenreElementDossier>(false, AZeroAccepte,
                                                                         AGenre, ANumero);
}

class TXiElementDossier : public TXiMrv<TypeElementDossier> {
  CALVANE_CLASSE(TXiElementDossier, TXiMrv<TypeElementDossier>)

 public:
  static std::unique_ptr<TXiElementDossier> CreerDansBase(TBaseXi& ABase);
  // The punishment and sanction tables are found in the base when asked.
  TXiElementDossier(TBaseXi& ABase, TXiDossier& ADossiers);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ElementsDeDossier(uint32_t ADossier);
  std::vector<uint32_t> ElementsDEvenement(uint32_t AEvenement, TypeGenreElementDossier AGenre);
  std::vector<uint32_t> ElementsDeDossierEtGenre(uint32_t ADossier, TypeGenreElementDossier AGenre);
  // The files holding the event, in increasing number, once each.
  std::vector<uint32_t> DossiersDEvenement(uint32_t AEvenement, TypeGenreElementDossier AGenre);
  // False when missing.
  bool PublicationWeb(uint32_t AElement) const;
  // The flag of the first element pointing to that sanction; false when none.
  bool PublicationWebDeSanction(uint32_t ASanction);
  // The files holding the event whose subject is AObjet, in element order.
  std::vector<uint32_t> DossiersDEvenementDObjet(uint32_t AEvenement,
                                                 TypeGenreElementDossier AGenre, uint32_t AObjet);
  // Whether deleting the element's event should delete its file too: the
  // element is an absence, or a punishment or sanction of the file's
  // subject, and the file has no other element (an absenteeism file no other
  // absence element). False when the element or its file is missing.
  bool EstDernierElementDuDossier(uint32_t AElement);

 private:
  // The subject of the punishment or sanction; 0 when it or its table is missing.
  uint32_t ObjetDEvenement(TypeGenreElementDossier AGenre, uint32_t AEvenement);

  TBaseXi& FBase;
  TXiDossier& FDossiers;
  TIndex* FIndexDossier;
  TIndex* FIndexEvenement;
  TIndex* FIndexGenreDossier;
};

}  // namespace calvane
