/*
 * Decides which folder an instance works in and what it is called. For a server, the name is taken
 * from the caller, the command line or a hash of the program's path, then checked before a context
 * is built on it. The context joins base folder, sub-folder and name again at each request for its
 * folder.
 */
#include "shared/application/I_ContexteExecution.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/Hachage.h"
#include "platform/processus/Processus.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {

namespace {

// An empty folder gives the bare name, so no leading "/" turns a relative path into an absolute
// one.
std::string Joindre(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty()) return ANom;
  return ADossier.back() == '/' ? ADossier + ANom : ADossier + "/" + ANom;
}

}  // namespace

TContexteExecution::TContexteExecution(std::string ANom, std::string ADossierBase,
                                       std::string ASousDossier)
    : FDossierBase(std::move(ADossierBase)),
      FSousDossier(ASousDossier.empty() ? "Plannings" : std::move(ASousDossier)),
      FNom(std::move(ANom)) {}

// With an empty name the join already ends with "/", hence the test before adding one.
std::string TContexteExecution::GetDossier() {
  std::string dossier = Joindre(Joindre(FDossierBase, FSousDossier), FNom);
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

std::string NomContexteParDefaut(const std::string& ACheminProgramme) {
  const TypeEmpreinteMD5 empreinte =
      HacherBufferMD5(ACheminProgramme.data(), ACheminProgramme.size());
  return TGUID::DepuisOctets(empreinte.Valeur.data()).Texte();
}

TRef<IContexteExecution> CreerContexteServeur(const std::string& ANom,
                                              const std::string& ADossierBase,
                                              const TLigneDeCommande& ALigne,
                                              const std::string& ACheminProgramme) {
  std::string nom = ANom;
  // ValeurParam leaves nom empty when the switch is absent and empties it when the switch has no
  // value; both cases go on to the default name.
  if (nom.empty()) ALigne.ValeurParam("Serveur", nom);
  if (nom.empty()) nom = NomContexteParDefaut(ACheminProgramme);
  // The name becomes a folder: it may not lead elsewhere.
  if (nom == "." || nom == ".." || nom.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
    throw Exception("Nom de serveur invalide : " + nom);
  return Creer<TContexteExecution>(nom, ADossierBase, "Serveurs");
}

TRef<IContexteExecution> CreerContexteServeur(const std::string& ANom,
                                              const std::string& ADossierBase) {
  return CreerContexteServeur(ANom, ADossierBase, TLigneDeCommande::Processus(),
                              CheminExecutable());
}

TRef<IContexteExecution> ContexteExecution() {
  return TSingletonDictionnaireExtensions::Extension<IContexteExecution>();
}

}  // namespace calvane
