/*
 * Serves the administration program's requests about publishing the spaces and their ENT
 * integration, holding no settings of its own. A call is passed on to one of the components given
 * at construction: the publication manager, the ENT settings, the spaces' HTTP server or the
 * loaded base. A component may be absent, so the private accessors stand between the calls and
 * FComposants: the first three raise when theirs is missing, while BaseCourante answers null.
 * GetInfos gathers the whole state in one read, and the setters change one setting at a time.
 */
#include "application/administration/ServiceASPublicationServeurHttp.h"

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TServiceASPublicationServeurHttp::TServiceASPublicationServeurHttp(
    TListeProxiesServicesInvocables& AListe, TComposantsPublicationAS AComposants)
    : TServiceInvocable(AListe), FComposants(std::move(AComposants)) {}

void TServiceASPublicationServeurHttp::DeclarerProxies() {
  RecenserInterface<IServiceASPublicationServeurHttp>(false, KMasqueClientsAdministration);
}

// The check is made on each call rather than in the constructor, so a service built without this
// component still answers the requests that do not need it. The reference stays valid as long as
// FComposants holds its TRef.
IPublicationAdministrationAS& TServiceASPublicationServeurHttp::Publication() {
  if (!FComposants.Publication)
    throw Exception("Erreur interne : Pas de gestionnaire de publication");
  return *FComposants.Publication;
}

IGestionParametresENT& TServiceASPublicationServeurHttp::ParametresENT() {
  if (!FComposants.ParametresENT)
    throw Exception("Erreur interne : Pas de gestionnaire IGestionParametresENT");
  return *FComposants.ParametresENT;
}

IServeurHttpEspaces& TServiceASPublicationServeurHttp::ServeurEspaces() {
  if (!FComposants.ServeurEspaces)
    throw Exception("Erreur interne : Pas de gestionnaire IServeurHttpEspaces");
  return *FComposants.ServeurEspaces;
}

TRef<IBaseCouranteCAS> TServiceASPublicationServeurHttp::BaseCourante() {
  // The server's own object stands even while no base is loaded (the console reads the
  // spaces' address from it): without a base, there is no base to read or change.
  TRef<IBaseCouranteCAS> base = FComposants.BaseCourante ? FComposants.BaseCourante() : nullptr;
  // Two absences become one null here: no object at all, and an object whose base is not loaded.
  // Callers therefore test the result alone and need not ask BaseChargee again.
  return base && base->BaseChargee() ? base : nullptr;
}

void TServiceASPublicationServeurHttp::GetInfos(
    TypeInfosEtatServeur& AInfosEtatServeur, TypeParametresPublicationAS& AParametresPublication,
    TypeParametresIntegrationENT& AParametresIntegrationENT) {
  // Just these two members are written; whatever else the caller's structure holds is left as it
  // came. A missing publication manager raises before any output has been touched.
  AInfosEtatServeur.Publie = Publication().EstPublie();
  AInfosEtatServeur.AutoriserLogADistance = ServeurEspaces().GetAutoriserLogADistance();

  AParametresPublication = Publication().GetParametres();
  // This has to follow the assignment above, which replaces the whole structure and would wipe the
  // list. The addresses come from the machine, not from the settings, and without a provider the
  // list is empty.
  AParametresPublication.ListeAdressesEcoutes =
      FComposants.AdressesIP ? FComposants.AdressesIP() : std::vector<std::string>{};

  // Obtained before the output is cleared, so that a missing ENT component raises while the
  // caller's integration structure is still intact.
  IGestionParametresENT& ent = ParametresENT();
  TypeParametresIntegrationENT& integration = AParametresIntegrationENT;
  // Starting from an empty structure matters for the members filled from the base: with no base
  // loaded they must read as empty, not keep values from an earlier call.
  integration = {};
  integration.PermettreUsurpationUrlClientCas = FComposants.PermettreUsurpationUrlClientCas;
  integration.ActiverServeurBrisquel = FComposants.ActiverServeurBrisquel;
  integration.ParamAuthCas = ent.GetParamAuthCas();
  integration.ActivationENT = ent.GetPublicationENT();
  integration.PortPriveWS = ent.GetPortPriveWSENT();
  integration.IPPubliqueWS = ent.GetAdressePubliqueWSENT();
  integration.PortPubliqueWS = ent.GetPortPublicWSENT();
  integration.IPEntranteENT = ent.GetIPEntranteENT();
  integration.LogTotalWS = ent.GetLogTotalENT();
  integration.LoginENT = ent.GetNomIdentifiantENT();
  // The password stays on the server; the program only shows whether one is set. One never
  // set is an empty envelope, which does not decipher.
  const TypeMotDePasseChiffre motDePasse = ent.GetMotDePasseIdentifiantENT();
  // The emptiness test must come first, since the right-hand side deciphers the envelope. An
  // envelope that deciphers to an empty text also counts as no password.
  integration.LUtilisateurENTAUnMotDePasseNonVide =
      !motDePasse.FValeurChiffree.empty() && !motDePasse.EnClair().empty();
  // Existence is deduced from the login alone: a user with a name but no password exists, and a
  // password without a name does not make one.
  integration.UtilisateurENTExiste = !integration.LoginENT.empty();
  // The same number is the argument of the reads and the index in both arrays, so the arrays must
  // hold at least KNombreGenresRessourceENT entries.
  for (int32_t genre = 0; genre < KNombreGenresRessourceENT; ++genre) {
    integration.PublicationRessourceENT[genre] = ent.GetRessourceENTPubliee(genre);
    integration.TypeIdentifiantRessourceENT[genre] = ent.GetTypeIdentifiantRessourceENT(genre);
  }
  integration.NombreGenreRessourcesENT = KNombreGenresRessourceENT;
  // A base that raises on a read (a block or an establishment missing) leaves the settings
  // above the server's all the same: the base's part stays empty rather than half filled.
  if (const TRef<IBaseCouranteCAS> base = BaseCourante()) {
    try {
      // Both reads go to locals first and the output is written once both have succeeded. If
      // GetNumeroRNE raises, the export information already read is dropped with its local.
      TypeInfoExportCasIdProduit exportCas = base->GetInfoExportCasIdProduit();
      std::string code = base->GetNumeroRNE();
      integration.InfoExportCasIdProduit = std::move(exportCas);
      integration.CodeEtablissement = std::move(code);
    } catch (const std::exception&) {
    }
  }
}

void TServiceASPublicationServeurHttp::SetSecurise(bool ASecurise) {
  Publication().SetSecurise(ASecurise);
}

void TServiceASPublicationServeurHttp::SetPortEcoute(const std::string& APortEcoute) {
  Publication().SetPortEcoute(APortEcoute);
}

void TServiceASPublicationServeurHttp::SetAdresseEcoute(const std::string& AAdresseEcoute) {
  Publication().SetAdresseEcoute(AAdresseEcoute);
}

void TServiceASPublicationServeurHttp::SetRacine(const std::string& ARacine) {
  Publication().SetRacine(ARacine);
}

void TServiceASPublicationServeurHttp::SetAdressePublique(const std::string& AAdressePublique) {
  Publication().SetAdressePublique(AAdressePublique);
}

void TServiceASPublicationServeurHttp::SetNomMachine(const std::string& ANomMachine) {
  Publication().SetNomMachine(ANomMachine);
}

void TServiceASPublicationServeurHttp::SetAutoriserLogADistance(bool AAutoriser) {
  ServeurEspaces().SetAutoriserLogADistance(AAutoriser);
}

void TServiceASPublicationServeurHttp::Publier() {
  Publication().Publier();
}

void TServiceASPublicationServeurHttp::ArreterPublication() {
  Publication().ArreterPublication();
}

// The two kinds act on different settings: IENT_AvecCAS switches on CAS authentication and leaves
// the ENT publication flag alone, while IENT_SansCAS does the reverse. A value outside these two
// changes nothing.
void TServiceASPublicationServeurHttp::ActiverIntegrationENT(TypeIntegrationENT AType) {
  switch (AType) {
    case IENT_AvecCAS: {
      // SetParamAuthCas takes the whole structure, so the current one is read, changed in one
      // member and written back. Building a new one here would reset the other CAS settings.
      TypeParamAuthCas parametres = ParametresENT().GetParamAuthCas();
      parametres.ActiverAuth = true;
      ParametresENT().SetParamAuthCas(parametres);
      break;
    }
    case IENT_SansCAS:
      ParametresENT().SetPublicationENT(true);
      break;
  }
}

void TServiceASPublicationServeurHttp::SetParamAuthCas(const TypeParamAuthCas& AParam) {
  ParametresENT().SetParamAuthCas(AParam);
}

void TServiceASPublicationServeurHttp::SetActivationENT(bool AActivation) {
  ParametresENT().SetPublicationENT(AActivation);
}

void TServiceASPublicationServeurHttp::SetPortPriveWS(const std::string& APort) {
  ParametresENT().SetPortPriveWSENT(APort);
}

void TServiceASPublicationServeurHttp::SetIPPubliqueWS(const std::string& AIP) {
  ParametresENT().SetAdressePubliqueWSENT(AIP);
}

void TServiceASPublicationServeurHttp::SetPortPubliqueWS(const std::string& APort) {
  ParametresENT().SetPortPublicWSENT(APort);
}

void TServiceASPublicationServeurHttp::SetIPEntranteENT(const std::string& AIP) {
  ParametresENT().SetIPEntranteENT(AIP);
}

void TServiceASPublicationServeurHttp::SetLogTotalWS(bool ALog) {
  ParametresENT().SetLogTotalENT(ALog);
}

// The password arrives and is passed on in its enciphered form; nothing is deciphered on this
// path.
void TServiceASPublicationServeurHttp::SetMotDePasseENT(const TypeMotDePasseChiffre& AMdP) {
  ParametresENT().SetMotDePasseIdentifiantENT(AMdP);
}

void TServiceASPublicationServeurHttp::SetLoginENT(const std::string& ALogin) {
  ParametresENT().SetNomIdentifiantENT(ALogin);
}

void TServiceASPublicationServeurHttp::SetPublicationRessourceENT(
    TypeGenreRessourceENT AGenreRessource, bool APublication) {
  ParametresENT().SetRessourceENTPubliee(AGenreRessource, APublication);
}

void TServiceASPublicationServeurHttp::SetTypeIdentifiantRessourceENT(
    TypeGenreRessourceENT AGenreRessource, uint32_t ATypeIdentifiant) {
  ParametresENT().SetTypeIdentifiantRessourceENT(AGenreRessource, ATypeIdentifiant);
}

void TServiceASPublicationServeurHttp::ModifierInfosCASBase(
    const std::string& ACodeEtablissement,
    const TypeInfoExportCasIdProduit& AInfoExportCasIdProduit) {
  const TRef<IBaseCouranteCAS> base = BaseCourante();
  // Without a loaded base the request is dropped silently, unlike the setters above, which raise
  // when their component is missing. The caller gets no sign that nothing was changed.
  if (!base) return;
  base->ModifierNumeroRNE(ACodeEtablissement);
  base->ModifierInfoExportCasIdProduit(AInfoExportCasIdProduit);
}

}  // namespace calvane
