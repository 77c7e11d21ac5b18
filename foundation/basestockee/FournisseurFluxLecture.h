#pragma once

// Where a network base reads its image from: the provider puts a copy of it
// in memory in place of the file object's network file for the time of the
// read, so that the reading never waits on the disk and the file stays held.

#include <memory>

#include "foundation/basestockee/FichierRuzBase.h"

namespace calvane {

struct IFournisseurFluxLecture : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9D8C2F1C-8C9D-4605-9FC1-1A874942EE6A}");
  // Gives AFichier a network file over the image in memory, at its start.
  virtual void Preparer(IFichierRuzBase& AFichier) = 0;
  // Gives AFichier back the network file it had.
  virtual void Terminer(IFichierRuzBase& AFichier) = 0;
};

class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
  CALVANE_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFournisseurFluxLecture)

 public:
  ~TFournisseurFluxLecture() override;
  void Preparer(IFichierRuzBase& AFichier) override;
  void Terminer(IFichierRuzBase& AFichier) override;

 protected:
  // The image that AFichier is to read, in memory.
  virtual std::unique_ptr<TStream> Copier(IFichierRuzBase& AFichier) = 0;

 private:
  std::unique_ptr<TFichierReseau> FFichierGarde;
  bool FPrepare = false;
};

// The whole content of the file object's own network file, copied before the
// read begins and let go piece by piece as the read goes past it (the read
// goes forward through the file), so that the rows made and the copy are not
// both held whole. A file object without a network file raises
// EExceptionLectureFichier "Fichier %s non verrouillé"; a copy shorter than
// the file raises EExceptionLectureFichier too.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
  CALVANE_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)

 protected:
  std::unique_ptr<TStream> Copier(IFichierRuzBase& AFichier) override;
};

// One size-prefixed block read from a formatter (the image that a peer sent).
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
  CALVANE_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)

 public:
  explicit TFournisseurFluxLectureFluxAgglomere(TBinaryFormatter& AFormateur)
      : FFormateur(AFormateur) {}

 protected:
  std::unique_ptr<TStream> Copier(IFichierRuzBase& AFichier) override;

 private:
  TBinaryFormatter& FFormateur;
};

// Declares the texts of the stream providers.
void EnregistrerFournisseurFluxLecture();

}  // namespace calvane
