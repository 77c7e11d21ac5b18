#pragma once

#include <string>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/stockage/RuzDonnee.h"

namespace calvane {

// A change of one stored datum, written as the datum's name then its own data.
class TCommandeModification : public TObjetSerialisable {
  CALVANE_CLASSE(TCommandeModification, TObjetSerialisable)

 public:
  TCommandeModification() = default;
  explicit TCommandeModification(TCustomRuzDonnee* ARuzDonnee) : FRuzDonnee(ARuzDonnee) {}

  // Null when the name read is unknown to the formatter's context.
  TCustomRuzDonnee* GetRuzDonnee() const { return FRuzDonnee; }
  const std::string& GetNomRuzDonnee() const { return FNom; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  TCustomRuzDonnee* FRuzDonnee = nullptr;
  std::string FNom;
};

// A creation (0), modification (1) or deletion (2) of one article of a stored
// table. Its article block (a false byte, the Ident, the row size, the row as
// the table stores it) is decoded only when the Ident or the row is asked for.
class TCommandeModificationArticle : public TCommandeModification {
  CALVANE_OBJET_SERIALISABLE(TCommandeModificationArticle, TCommandeModification)

 public:
  TCommandeModificationArticle() = default;
  TCommandeModificationArticle(TCustomRuzDonnee* ATable, uint8_t AModification, uint32_t AIdent,
                               std::string ALigne);

  uint8_t GetModification() const { return FModification; }
  uint32_t GetIdent();
  const std::string& GetLigne();
  bool EstDecode() const { return FDecode; }

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  void Decoder();

  uint8_t FModification = 0;
  uint32_t FIdent = 0;
  std::string FLigne;
  std::string FBlocDiffere;
  bool FDecode = true;
};

// The binary formatter of command blocks: classes that have a short alias are
// written under it ("MA" for TCommandeModificationArticle) and read back as
// the real class.
class TFormateurCommandes : public TBinaryFormatter {
  CALVANE_CLASSE(TFormateurCommandes, TBinaryFormatter)

 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  int32_t LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) override;
};

// Replays a packet of serialised commands on the stored data that the
// context resolves. A command whose datum is unknown is not applied; that
// refusal and every error of applying a command are given back, one child
// error per command, so that the caller journals them.
class TLectureEcritureCommandesModifications {
 public:
  explicit TLectureEcritureCommandesModifications(TRef<IContexteSerialisation> AContexte)
      : FContexteSerialisation(std::move(AContexte)) {}

  // Raises what the stream raises (a damaged packet); the work stream is
  // emptied in every case.
  void LireCommandes(const std::vector<uint8_t>& AFluxCommandes, TRef<IErreur>& AErreur);

 private:
  TRef<IContexteSerialisation> FContexteSerialisation;
  TMemoryStream FStreamTravail;
};

// Declares the command classes (creatable by name) and their texts.
void EnregistrerCommandeModification();

}  // namespace calvane
