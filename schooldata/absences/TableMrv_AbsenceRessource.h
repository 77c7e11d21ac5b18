#pragma once

// The absences of teachers, classes, groups, class parts and rooms: spans of
// year places, both ends included, each for one motive.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"

namespace calvane {

class TBaseXi;
struct TypeAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroMotif = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  std::string MemoAbsence;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceRessource, (),
                      (Ident, PlaceDebut, PlaceFin, NumeroMotif, GenreRessource, NumeroRessource,
                       MemoAbsence))

class TXiAbsenceRessource : public TXiMrv<TypeAbsenceRessource> {
  CALVANE_CLASSE(TXiAbsenceRessource, TXiMrv<TypeAbsenceRessource>)

 public:
  static std::unique_ptr<TXiAbsenceRessource> CreerDansBase(TBaseXi& ABase);
  TXiAbsenceRessource(TXiClasse& AClasses, TXiMotifAbsenceRessource& AMotifs,
                      TXiPartieDeClasse& AParties, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  // The empty class, part and teacher are no absent resource.
  void DeclarerValeursInterdites() override;

  // By ascending first place, then motive.
  std::vector<uint32_t> AbsencesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  // By ascending last place.
  std::vector<uint32_t> AbsencesDeRessourceParFin(TypeGenreRessource AGenre, uint32_t ANumero);
  std::vector<uint32_t> AbsencesDeGenre(TypeGenreRessource AGenre);
  std::vector<uint32_t> AbsencesDeMotif(uint32_t AMotif);
  // Raise EExceptionArticleInexistant for a missing absence.
  bool AbsenceCouvre(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
  bool AbsenceChevauche(uint32_t AAbsence, uint32_t APremiere, uint32_t ADerniere) const;
  bool AbsencesDeMemeMotif(const std::vector<uint32_t>& AAbsences) const;
  bool EstAbsenceAvecAccompagnateurs(uint32_t AAbsence) const;
  // The covering absence that ends first.
  bool AbsenceALaPlace(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace,
                       uint32_t& AAbsence);
  std::vector<uint32_t> AbsencesDeClasseEntre(uint32_t AClasse, uint32_t APremiere,
                                              uint32_t ADerniere);

  // While every absence of a base moves, two may share their key for a moment.
  void SuspendreUniciteCle() { DeclarerIndexNonUnique(*FIndexUnique); }
  // Each group still sharing its key goes to ACorrection; one left raises
  // EExceptionDetectionDoublon and the key stays shared.
  void RetablirUniciteCle(const TProcCorrectionDoublons& ACorrection) {
    DeclarerIndexUnique(*FIndexUnique, ACorrection);
  }

 private:
  const TypeAbsenceRessource& Lue(uint32_t AAbsence) const { return *Article(AAbsence, 1); }

  TXiClasse& FClasses;
  TXiMotifAbsenceRessource& FMotifs;
  TXiPartieDeClasse& FParties;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexUnique;
  TIndex* FIndexDebut;
  TIndex* FIndexFin;
  TIndex* FIndexGenreDebut;
  TIndex* FIndexGenreFin;
  TIndex* FIndexMotif;
};

}  // namespace calvane
