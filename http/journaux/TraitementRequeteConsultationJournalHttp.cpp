#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"

#include "foundation/serialisation/FluxTexte.h"

namespace calvane {

bool EstNomFichierValide(const std::string& ANom) {
  if (ANom.empty() || ANom == "." || ANom == ".." || ANom.find("..") != std::string::npos)
    return false;
  for (char c : ANom)
    if (static_cast<unsigned char>(c) < 0x20 ||
        std::string_view(" \"?*,~/\\<>:|").find(c) != std::string_view::npos)
      return false;
  return true;
}

TTraitementRequeteConsultationJournalHttp::TTraitementRequeteConsultationJournalHttp(
    TListeJournauxHttp& AListe)
    : FListeJournauxHttp(AListe) {
  DefinirIpsAutorisees("127.0.0.1");
}

std::string TTraitementRequeteConsultationJournalHttp::GetNomFichier(IConnexionHttp&) {
  return FFichierCourant;
}

void TTraitementRequeteConsultationJournalHttp::SetTypeMIME(IConnexionHttp& AConnexion,
                                                            const std::string&) {
  TRef<IAdministrationJournal> journal = FListeJournauxHttp.GetJournal(FNomCourant);
  AConnexion.SetContentType(journal ? journal->GetTypeMime() : "text/plain");
  AConnexion.SetCharset("UTF-8");
}

void TTraitementRequeteConsultationJournalHttp::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string n = AConnexion.GetParametre("n");
  std::string a = AConnexion.GetParametre("a");
  std::string d = AConnexion.GetParametre("d");
  std::string p = EchapperXml(AConnexion.GetUrl(), true);
  FFichierCourant.clear();
  if (!d.empty() && !EstNomFichierValide(d)) return AConnexion.RepondreNonTrouve();
  TRef<IAdministrationJournal> journal = FListeJournauxHttp.GetJournal(n);
  if (!a.empty() && journal && journal->EstAdministrable()) {
    if (a == "activer") {
      journal->SetActif(true);
      FListeJournauxHttp.Ecrire(n);
    } else if (a == "desactiver") {
      journal->SetActif(false);
      FListeJournauxHttp.Ecrire(n);
    } else if (a == "effacer") {
      if (!d.empty()) journal->SupprimerFichier(d);
    } else {
      return AConnexion.RepondreNonAcceptable();
    }
  }
  // The page shows every line traced before the request, not only those already written out.
  if (journal && a != "effacer") TCustomJournal::ViderJournaux();
  std::string page;
  if (n.empty() || (journal && a == "effacer")) {
    FNomCourant.clear();
    auto journaux = FListeJournauxHttp.GetListeJournaux();
    if (journaux.empty()) {
      page = "Aucun journaux trouvé";
    } else {
      page = "<B>Journaux disponibles : </B><BR>";
      for (const TRef<IAdministrationJournal>& j : journaux) {
        std::string nom = EchapperXml(j->GetNom(), true);
        page += "- <a href=" + p + "?n=" + nom + "><B>" + nom + "</B></a> - ";
        page += j->GetActif() ? "Le journal est activé." : "Le journal est désactivé.";
        if (j->EstAdministrable()) {
          if (j->GetActif())
            page +=
                " Cliquez <a href=" + p + "?n=" + nom + "&a=desactiver>ici</a> pour le désactiver.";
          else
            page += " Cliquez <a href=" + p + "?n=" + nom + "&a=activer>ici</a> pour l'activer.";
        }
        page += "<BR>";
      }
    }
  } else if (journal && !d.empty()) {
    FNomCourant = journal->GetNom();
    FFichierCourant = journal->GetCheminFichier(d);
    TTraitementRequeteHttpFichier::ComposerReponse(AConnexion);
    return;
  } else if (journal) {
    FNomCourant = journal->GetNom();
    std::string nom = EchapperXml(journal->GetNom(), true);
    page = "Journal : <B>" + nom + "</B><BR>";
    bool aucun = true;
    for (const std::string& fichier : journal->GetListeFichiers()) {
      if (!EstNomFichierValide(fichier)) continue;
      aucun = false;
      std::string lien = p + "?n=" + nom + "&d=" + fichier;
      if (journal->EstAdministrable())
        page += "- <a href=" + lien + ">log du " + fichier + "</a> (<a href=" + p + "?n=" + nom +
                "&a=effacer&d=" + fichier + ">effacer</a> ce log)<BR>";
      else
        page += "- <a href=" + lien + ">log du " + fichier + "</a><BR>";
    }
    if (aucun) page += "Aucun fichier trouvé";
    page += "<BR><a href=" + p + ">Revenir aux journaux</a>";
  } else {
    return AConnexion.RepondreNonTrouve();
  }
  AConnexion.SetFluxReponse(std::make_unique<TMemoryStream>(page));
}

}  // namespace calvane
