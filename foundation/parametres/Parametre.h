#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/parametres/MethodesBooleen.h"
#include "foundation/parametres/MethodesByteArray.h"
#include "foundation/parametres/MethodesCardinal.h"
#include "foundation/parametres/MethodesDateTime.h"
#include "foundation/parametres/MethodesInt64.h"
#include "foundation/parametres/MethodesInteger.h"
#include "foundation/parametres/MethodesIntegerArray.h"
#include "foundation/parametres/MethodesReal.h"
#include "foundation/parametres/MethodesString.h"
#include "foundation/serialisation/FSElements.h"
#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

struct ICustomParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  virtual bool GetLibererValeur() = 0;
  virtual void SetLibererValeur(bool ALibererValeur) = 0;
  // Takes the source's name, flag and value; a source of another kind raises EIntfCastError.
  virtual void Assigner(ICustomParametre* ASource) = 0;
};

// The meta-information of a parameter class holds its value's data type, and
// the data type's points back to the parameter class (not counted).
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(TRef<IMetaInfo> AMetaInfo) = 0;
};
struct IAvecClasseParametre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual TRef<IMetaInfoClasse> GetClasseParametre() = 0;
  virtual void SetClasseParametre(IMetaInfoClasse* AClasse) = 0;
};

#define CALVANE_INTERFACE_PARAMETRE(NomInterface, Methodes, Guid) \
  struct NomInterface : virtual ICustomParametre {                \
    static constexpr TGUID IID = TGUID::Depuis(Guid);             \
    using TypeValeur = Methodes::TypeValeur;                      \
    virtual TypeValeur GetValeur() = 0;                           \
    virtual void SetValeur(const TypeValeur& AValeur) = 0;        \
  }

CALVANE_INTERFACE_PARAMETRE(IParametreBooleen, TMethodesBooleen,
                            "{BB724B66-4DB2-412F-97E0-C83D40888493}");
CALVANE_INTERFACE_PARAMETRE(IParametreByteArray, TMethodesByteArray,
                            "{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}");
CALVANE_INTERFACE_PARAMETRE(IParametreCardinal, TMethodesCardinal,
                            "{3876637E-0BD0-4A5F-89D1-E4C5525CB419}");
CALVANE_INTERFACE_PARAMETRE(IParametreDateTime, TMethodesDateTime,
                            "{4BE75FF8-C12C-42F6-83D8-71A45509477F}");
CALVANE_INTERFACE_PARAMETRE(IParametreInt64, TMethodesInt64,
                            "{5B2A8738-BB69-4192-A5CF-2179D99F5F71}");
CALVANE_INTERFACE_PARAMETRE(IParametreInteger, TMethodesInteger,
                            "{F90C7656-A512-40A2-928E-3ECD57D22DBF}");
CALVANE_INTERFACE_PARAMETRE(IParametreIntegerArray, TMethodesIntegerArray,
                            "{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}");
CALVANE_INTERFACE_PARAMETRE(IParametreReal, TMethodesReal,
                            "{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}");
CALVANE_INTERFACE_PARAMETRE(IParametreString, TMethodesString,
                            "{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}");

// A named value of a simple kind, always counted. Written whole: the name, the
// release flag, then the value; in the elements format the value alone (the
// name travels beside it); in the trace format sections "Nom",
// "LibererValeur" and "Valeur".
class TCustomParametre : public TObjetSerialisable,
                         public virtual IFSPourTrace,
                         public virtual IFSElements,
                         public virtual ICustomParametre {
  CALVANE_OBJET_SERIALISABLE(TCustomParametre, TObjetSerialisable)
  CALVANE_INTERFACES(TObjetSerialisable, IFSPourTrace, IFSElements, ICustomParametre)

 public:
  static constexpr bool kToujoursCompte = true;

  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& ANom) override { FNom = ANom; }
  bool GetLibererValeur() override { return FLibererValeur; }
  void SetLibererValeur(bool ALibererValeur) override { FLibererValeur = ALibererValeur; }
  void Assigner(ICustomParametre* ASource) override;

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void SerialiserElements(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override {
    SerialiserValeur(AFormateur, AFormat);
  }
  void DeserialiserElements(IFormatter& AFormateur,
                            const TCustomFormatSerialisation& AFormat) override {
    DeserialiserValeur(AFormateur, AFormat);
  }
  void SerialiserPourTrace(IFormatter& AFormateur) override;

  virtual void SerialiserValeur(IFormatter& AFormateur,
                                const TCustomFormatSerialisation& AFormat) = 0;
  virtual void DeserialiserValeur(IFormatter& AFormateur,
                                  const TCustomFormatSerialisation& AFormat) = 0;
  virtual TRef<IMetaInfo> GetMetaInfoTypeDonnee() const = 0;

  // Declares the parameter class (creatable by name) and links its
  // meta-information and its data type's both ways. Callers hold TVerrouMetaInfo.
  template <class T>
  static TRef<IMetaInfoClasse> DeclarerMetaInfo() {
    TRef<IMetaInfoClasse> classe = TObjetSerialisable::DeclarerMetaInfo<T>();
    LierTypeDonnee(classe, T::TypeMethodes::DeclarerMetaInfo());
    return classe;
  }

 protected:
  static void LierTypeDonnee(const TRef<IMetaInfoClasse>& AClasse,
                             const TRef<IMetaInfo>& ATypeDonnee);

  std::string FNom;
  bool FLibererValeur = false;
};

// One kind of parameter: its value handled by the value methods M.
template <class M, class I>
class TParametreDe : public TCustomParametre, public virtual I {
 public:
  using TypeMethodes = M;
  using TypeValeur = typename M::TypeValeur;

  ~TParametreDe() override { M::Vider(FValeur, FLibererValeur); }

  TypeValeur GetValeur() override { return FValeur; }
  void SetValeur(const TypeValeur& AValeur) override {
    M::Vider(FValeur, FLibererValeur);
    FValeur = AValeur;
  }
  void Assigner(ICustomParametre* ASource) override {
    TCustomParametre::Assigner(ASource);
    SetValeur(Convertir<I>(ASource)->GetValeur());
  }
  void SerialiserValeur(IFormatter& AFormateur,
                        const TCustomFormatSerialisation& AFormat) override {
    M::Serialiser(FValeur, AFormateur, AFormat);
  }
  void DeserialiserValeur(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override {
    SetValeur(M::Deserialiser(AFormateur, AFormat));
  }
  TRef<IMetaInfo> GetMetaInfoTypeDonnee() const override {
    TVerrouMetaInfo verrou;
    return M::DeclarerMetaInfo();
  }

 protected:
  bool TrouverInterface(const TGUID& AIid, void** AObj) override {
    if (detail::RepondreParmi<I>(*this, AIid, AObj)) return true;
    return TCustomParametre::TrouverInterface(AIid, AObj);
  }

  TypeValeur FValeur{};
};

#define CALVANE_CLASSE_PARAMETRE(NomClasse, Methodes, NomInterface) \
  class NomClasse : public TParametreDe<Methodes, NomInterface> {   \
    CALVANE_OBJET_SERIALISABLE(NomClasse, TCustomParametre)         \
  }

CALVANE_CLASSE_PARAMETRE(TParametreBooleen, TMethodesBooleen, IParametreBooleen);
CALVANE_CLASSE_PARAMETRE(TParametreByteArray, TMethodesByteArray, IParametreByteArray);
CALVANE_CLASSE_PARAMETRE(TParametreCardinal, TMethodesCardinal, IParametreCardinal);
CALVANE_CLASSE_PARAMETRE(TParametreDateTime, TMethodesDateTime, IParametreDateTime);
CALVANE_CLASSE_PARAMETRE(TParametreInt64, TMethodesInt64, IParametreInt64);
CALVANE_CLASSE_PARAMETRE(TParametreInteger, TMethodesInteger, IParametreInteger);
CALVANE_CLASSE_PARAMETRE(TParametreIntegerArray, TMethodesIntegerArray, IParametreIntegerArray);
CALVANE_CLASSE_PARAMETRE(TParametreReal, TMethodesReal, IParametreReal);
CALVANE_CLASSE_PARAMETRE(TParametreString, TMethodesString, IParametreString);

// Create the parameter counted, set its value, then its name.
TRef<IParametreBooleen> CreerParametreBooleen(bool AValeur, const std::string& ANom);
TRef<IParametreByteArray> CreerParametreByteArray(const std::vector<uint8_t>& AValeur,
                                                  const std::string& ANom);
TRef<IParametreCardinal> CreerParametreCardinal(uint32_t AValeur, const std::string& ANom);
TRef<IParametreDateTime> CreerParametreDateTime(TDateTime AValeur, const std::string& ANom);
TRef<IParametreInt64> CreerParametreInt64(int64_t AValeur, const std::string& ANom);
TRef<IParametreInteger> CreerParametreInteger(int32_t AValeur, const std::string& ANom);
TRef<IParametreReal> CreerParametreReal(double AValeur, const std::string& ANom);
TRef<IParametreString> CreerParametreString(const std::string& AValeur, const std::string& ANom);

// Start-up step of the unit: declares every parameter class.
void EnregistrerParametres();

}  // namespace calvane
