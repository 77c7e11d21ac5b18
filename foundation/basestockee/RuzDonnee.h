#pragma once

#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

class TCommandeModification;

// Writing a stored datum failed; the carried error holds every step's error.
class EExceptionSerializationRuzDonnee : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionSerializationRuzDonnee, EResultat)
 public:
  using EResultat::EResultat;
};

// Reading a stored datum failed; the carried error holds every step's error.
class EExceptionDeserializationRuzDonnee : public EResultat {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionDeserializationRuzDonnee, EResultat)
 public:
  using EResultat::EResultat;
};

// One named piece of a stored base (its parameters, one table...). Written and
// read in four steps (before, head, data, after); every step runs even when an
// earlier one reported an error, the errors are gathered under one parent and
// raised once at the end. A step that raises stops the sequence.
class TCustomRuzDonnee : public TObjetSerialisable {
  CALVANE_CLASSE(TCustomRuzDonnee, TObjetSerialisable)

 public:
  explicit TCustomRuzDonnee(std::string ANom) : FNom(std::move(ANom)) {}

  const std::string& GetNom() const { return FNom; }
  const TypeVersion& GetVersion() const { return FVersion; }
  void SetVersion(std::vector<uint8_t> AVersion) { FVersion = TypeVersion(std::move(AVersion)); }

  bool GetEnvoiPartiel() const { return FEnvoiPartiel; }
  // Starts or ends a partial send; setting the value it has does nothing.
  void SetEnvoiPartiel(bool AValeur);

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  // The class name of the in-memory table behind the datum; empty for none.
  virtual std::string GetNomClasseXi() { return {}; }
  // The base enters or leaves one of its numbered states; nothing by default.
  virtual void SurDebutEtat(int32_t AEtat) { (void)AEtat; }
  virtual void SurFinEtat(int32_t AEtat) { (void)AEtat; }
  // Applies a modification command to the datum; nothing by default.
  virtual void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) {
    (void)ACommande;
    (void)AErreur;
  }

 protected:
  virtual void DebuterEnvoiPartiel() {}
  virtual void TerminerEnvoiPartiel() {}
  virtual void LireEntete(IFormatter& AFormateur, TRef<IErreur>& AErreur) = 0;
  virtual void LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) = 0;
  virtual void AvantLecture(TRef<IErreur>&) {}
  virtual void ApresLecture(TRef<IErreur>&) {}
  virtual void EcrireEntete(IFormatter& AFormateur, TRef<IErreur>& AErreur) = 0;
  virtual void EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) = 0;
  virtual void AvantEcriture(TRef<IErreur>&) {}
  virtual void ApresEcriture(TRef<IErreur>&) {}

 private:
  bool FEnvoiPartiel = false;
  std::string FNom;
  TypeVersion FVersion;
};

// The stored datum that the formatter's context knows under that name; null
// when the formatter has no context or the context no such datum.
TCustomRuzDonnee* RuzDonneeDuContexte(IFormatter& AFormateur, const std::string& ANom);
// The same, for a reader that cannot go on without it: an unknown name raises
// EReadError naming it.
TCustomRuzDonnee& RuzDonneeExigee(IFormatter& AFormateur, const std::string& ANom);

// Declares the resource texts and exception classes of the stored data.
void EnregistrerRuzDonnee();

}  // namespace calvane
