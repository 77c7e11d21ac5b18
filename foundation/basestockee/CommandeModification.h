#pragma once

#include <string>
#include <vector>

#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/basestockee/RuzDonnee.h"

namespace calvane {

// Answered by the meta-information of a command class that has a short
// alias: the alias's meta-information, under which the class is written.
struct IAvecAliasCommande : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F820CAB7-61CB-4359-88EE-9530DA93E395}");
  virtual TRef<IMetaInfo> GetMetaInfoAlias() = 0;
};

// Answered by the meta-information of an alias: the command class's own.
struct IAliasCommande : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}");
  virtual TRef<IMetaInfo> GetMetaInfoCommande() = 0;
};

// A change of one stored datum, written as the datum's name then its own data.
class TCommandeModification : public TObjetSerialisable {
  CALVANE_CLASSE(TCommandeModification, TObjetSerialisable)

 public:
  // Makes command class T creatable by name and links its meta-information
  // and that of its alias (T::GetMetaInfoAlias) both ways, so that the
  // command formatter writes T under the alias and reads the alias back as
  // T. A second call changes nothing.
  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfo() {
    TVerrouMetaInfo verrou;
    TRef<IMetaInfoClasse> metaInfo = TObjetSerialisable::DeclarerMetaInfo<T>();
    DeclarerAlias(metaInfo, T::GetMetaInfoAlias());
    return metaInfo;
  }
  // The link of a class's meta-information and its alias's (under the
  // registry's lock).
  static void DeclarerAlias(const TRef<IMetaInfoClasse>& AMetaInfo, const TRef<IMetaInfo>& AAlias);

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

  // "MA".
  static TRef<IMetaInfo> GetMetaInfoAlias();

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

// The binary formatter of command blocks: classes whose meta-information has
// an alias (IAvecAliasCommande) are written under it ("MA" for
// TCommandeModificationArticle), and an alias read (IAliasCommande) gives
// back the real class.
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
