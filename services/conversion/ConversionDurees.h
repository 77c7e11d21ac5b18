#pragma once

// The durations of a base outside its courses carried to a new weekly grid: travel times between
// sites, the maxima of subject-pair constraints and the forecast's durations (courses'
// compositions, structures, curriculum subjects, services), each cut to whole new places. Runs
// inside the conversion's transaction, after the grid block is rewritten; main thread only.

namespace calvane {

class TAuxServiceGestionConversionBase;
class TBaseXi;

class TConversionDurees {
 public:
  TConversionDurees(TBaseXi& ABase, const TAuxServiceGestionConversionBase& AAux)
      : FBase(ABase), FAux(AAux) {}

  void ConvertirTrajetsSites();
  void ConvertirContraintesMatiereClasse();
  void ConvertirCoursPrevisionnels();
  // A forecast teacher row takes its course's new duration, a group the sum of its teachers'.
  void ConvertirProfesseursPrevisionnels();
  void ConvertirStructuresPRV();
  void ConvertirRelationsMatiereMEF();
  void ConvertirServicesPrevisionnels();

 private:
  TBaseXi& FBase;
  const TAuxServiceGestionConversionBase& FAux;
};

}  // namespace calvane
