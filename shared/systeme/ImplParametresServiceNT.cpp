#include "shared/systeme/ImplParametresServiceNT.h"

#include <charconv>

#include "foundation/calcul/Mathematique.h"
#include "foundation/texte/Format.h"
#include "shared/application/I_ContexteExecution.h"

namespace calvane {

TParametresServiceNT::TParametresServiceNT(std::string AIdentifiant, std::string ADescription,
                                           std::string AExecutable, std::string ALigneDeCommande,
                                           std::string AGroupe,
                                           std::vector<std::string> ADependances)
    : FIdentifiant(std::move(AIdentifiant)),
      FDescription(std::move(ADescription)),
      FExecutable(std::move(AExecutable)),
      FLigneDeCommande(std::move(ALigneDeCommande)),
      FGroupe(std::move(AGroupe)),
      FDependances(std::move(ADependances)) {}

TParametresServiceNTStd::TParametresServiceNTStd(std::string AIdentifiant, std::string ATitre,
                                                 std::string ADescription, std::string AExecutable,
                                                 std::string ALigneDeCommande, std::string AGroupe,
                                                 std::vector<std::string> ADependances)
    : TParametresServiceNT(std::move(AIdentifiant), std::move(ADescription), std::move(AExecutable),
                           std::move(ALigneDeCommande), std::move(AGroupe),
                           std::move(ADependances)),
      FTitre(std::move(ATitre)) {}

std::string Crc32Hexadecimal(const std::string& ATexte) {
  char texte[9];
  const auto fin =
      std::to_chars(texte, texte + sizeof(texte), TMethodesMathematique::Crc32(ATexte), 16);
  return std::string(texte, fin.ptr);
}

namespace {

// The first and second numbers of the application's version (0 when missing).
std::pair<int32_t, int32_t> DeuxPremiersNumeros(IInformationApplication* AInformation) {
  const TypeVersion version = AInformation ? AInformation->Version() : TypeVersion{};
  const auto& numeros = version.Numeros;
  return {numeros.size() > 0 ? numeros[0] : 0, numeros.size() > 1 ? numeros[1] : 0};
}

std::string IdentifiantMultiServeur(IInformationApplication* AInformation,
                                    const std::string& APrefixe, const std::string& AContexte) {
  const auto [premier, second] = DeuxPremiersNumeros(AInformation);
  return Formater("%s%d%d%sService", {APrefixe, premier, second, Crc32Hexadecimal(AContexte)});
}

}  // namespace

TParametresServicesNTMultiServeur::TParametresServicesNTMultiServeur(
    TRef<IInformationApplication> AInformationApplication, std::string ANomContexte,
    const std::string& APrefixeIdentifiant, std::string ANomAffichageBase, std::string ADescription,
    std::string AGroupe, std::string AExecutable, std::vector<std::string> ADependances)
    : TParametresServiceNT(
          IdentifiantMultiServeur(AInformationApplication.get(), APrefixeIdentifiant, ANomContexte),
          std::move(ADescription), std::move(AExecutable),
          Formater(" -Serveur \"%s\"", {ANomContexte}), std::move(AGroupe),
          std::move(ADependances)),
      FInformationApplication(std::move(AInformationApplication)),
      FNomContexte(std::move(ANomContexte)),
      FNomAffichageBase(std::move(ANomAffichageBase)) {}

std::string TParametresServicesNTMultiServeur::Titre() {
  const auto [premier, second] = DeuxPremiersNumeros(FInformationApplication.get());
  return Formater("%s%d%d %s", {FNomAffichageBase, premier, second, Suffixe()});
}

TParametresServicesNTMultiServeurInfosXFCG::TParametresServicesNTMultiServeurInfosXFCG(
    TRef<IInformationApplication> AInformationApplication, std::string ANomContexte,
    const std::string& APrefixeIdentifiant, std::string ANomAffichageBase, std::string ASuffixe,
    std::string ADescription, std::string AGroupe, std::string AExecutable,
    std::vector<std::string> ADependances)
    : TParametresServicesNTMultiServeur(std::move(AInformationApplication), std::move(ANomContexte),
                                        APrefixeIdentifiant, std::move(ANomAffichageBase),
                                        std::move(ADescription), std::move(AGroupe),
                                        std::move(AExecutable), std::move(ADependances)),
      FSuffixe(std::move(ASuffixe)) {}

TRef<IParametresServicesNT> CreerParametresServiceNTServeurHttp(
    const TRef<IInformationApplication>& AInformation, const TRef<IContexteExecution>& AContexte,
    const std::string& AExecutable) {
  const std::string contexte = AContexte ? AContexte->GetNom() : std::string();
  return Creer<TParametresServicesNTMultiServeurInfosXFCG>(
      AInformation, contexte, "ServeurVORNETRV", "Serveur VORNE.TRV",
      " (" + Crc32Hexadecimal(contexte) + ")", "Service de CALVANE.ruz", "CALVANE", AExecutable,
      std::vector<std::string>{"HTTP"});
}

}  // namespace calvane
