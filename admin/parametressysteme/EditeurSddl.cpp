/*
 * Converts a narrow form of security descriptor to and from a list of principals with two rights,
 * and lets the user tick those rights in a modal dialog. The editor reads the text, shows one row
 * per entry, copies the ticks back into the list and writes a new text from it. Reading refuses
 * entries that the list cannot express, since writing rebuilds the entries from the list alone.
 */
#include "admin/parametressysteme/EditeurSddl.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

constexpr size_t KTailleMaxSddl = 10000;
constexpr size_t KEntreesMaxSddl = 64;

// Checks the characters and the length, not whether the principal exists: "S-1-5-32-544" and "BA"
// both pass. Parentheses and semicolons are excluded, so the SID can be written back into an entry
// without changing its structure.
bool SidValide(std::string_view ASid) {
  if (ASid.empty() || ASid.size() > 200) return false;
  for (const char caractere : ASid)
    if (!((caractere >= 'A' && caractere <= 'Z') || (caractere >= 'a' && caractere <= 'z') ||
          (caractere >= '0' && caractere <= '9') || caractere == '-'))
      return false;
  return true;
}

// Reads the rights two letters at a time, so an empty or odd-length text is refused at once.
// "GXGW" and "GA" both set the two flags; "GXGR" is refused at its second pair. Flags are only
// ever set here, so the caller must pass them in as false.
bool LireDroits(std::string_view ADroits, bool& AEcouter, bool& ADeleguer) {
  if (ADroits.empty() || ADroits.size() % 2 != 0) return false;
  for (size_t i = 0; i < ADroits.size(); i += 2) {
    const std::string_view jeton = ADroits.substr(i, 2);
    if (jeton == "GA") {
      AEcouter = ADeleguer = true;
    } else if (jeton == "GX") {
      AEcouter = true;
    } else if (jeton == "GW") {
      ADeleguer = true;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

// After false, ADroits may still hold the entries read before the faulty one, so it is usable only
// when the answer is true. A bare "D:" is accepted and gives an empty list.
bool LireDroitsSddl(std::string_view ASddl, std::vector<TypeDroitPrincipal>& ADroits) {
  ADroits.clear();
  if (ASddl.size() > KTailleMaxSddl || !ASddl.starts_with("D:")) return false;
  std::string_view reste = ASddl.substr(2);
  // Each flag is tried once, in this order: "D:PAI(" loses P, then AI, and leaves the parenthesis
  // that the loop expects.
  for (const std::string_view drapeau : {"P", "AR", "AI"})
    if (reste.starts_with(drapeau)) reste.remove_prefix(drapeau.size());
  while (!reste.empty()) {
    if (reste.front() != '(' || ADroits.size() >= KEntreesMaxSddl) return false;
    const size_t fin = reste.find(')');
    if (fin == std::string_view::npos) return false;
    const std::string_view entree = reste.substr(1, fin - 1);
    reste.remove_prefix(fin + 1);
    // type;flags;rights;object;inherited object;SID
    std::vector<std::string_view> champs;
    size_t debut = 0;
    // The loop goes one step past the end so that the last field, which no semicolon follows, is
    // stored as well. "A;;GX;;;WD" gives six fields, with "GX" third and "WD" sixth.
    for (size_t position = 0; position <= entree.size(); ++position)
      if (position == entree.size() || entree[position] == ';') {
        if (champs.size() == 6) return false;
        champs.push_back(entree.substr(debut, position - debut));
        debut = position + 1;
      }
    if (champs.size() != 6 || champs[0] != "A" || !champs[1].empty() || !champs[3].empty() ||
        !champs[4].empty() || !SidValide(champs[5]))
      return false;
    TypeDroitPrincipal droit;
    droit.Sid = std::string(champs[5]);
    if (!LireDroits(champs[2], droit.Ecouter, droit.Deleguer)) return false;
    ADroits.push_back(std::move(droit));
  }
  return true;
}

// Rights come out in a fixed order, so equal lists give equal texts, which the editor relies on to
// detect a change. WD with both rights gives "D:(A;;GXGW;;;WD)".
std::string EcrireDroitsSddl(const std::vector<TypeDroitPrincipal>& ADroits) {
  std::string sddl = "D:";
  for (const TypeDroitPrincipal& droit : ADroits) {
    if (!droit.Ecouter && !droit.Deleguer) continue;
    sddl += "(A;;";
    if (droit.Ecouter) sddl += "GX";
    if (droit.Deleguer) sddl += "GW";
    sddl += ";;;" + droit.Sid + ")";
  }
  return sddl;
}

bool TEditeurSddl::Editer(QWidget* AProprietaire, const std::string& ANomObjet,
                          std::string& ASddl) {
  std::vector<TypeDroitPrincipal> droits;
  if (!LireDroitsSddl(ASddl, droits))
    throw Exception("Les autorisations de " + ANomObjet + " ne peuvent pas être modifiées ici.");
  // The dialog lives on the stack and owns the widgets created below through their parents, so
  // they go with it and need no delete.
  QDialog dialogue(AProprietaire);
  dialogue.setWindowTitle(QString::fromStdString("Autorisations de " + ANomObjet));
  auto* disposition = new QVBoxLayout(&dialogue);
  disposition->addWidget(new QLabel(QString::fromStdString(ANomObjet), &dialogue));
  auto* table = new QTableWidget(static_cast<int>(droits.size()), 3, &dialogue);
  table->setHorizontalHeaderLabels({"Utilisateur ou groupe", "Écouter", "Déléguer"});
  table->verticalHeader()->hide();
  // The pair at index i belongs to droits[i]: neither list may be reordered before the ticks are
  // read back.
  std::vector<std::pair<QCheckBox*, QCheckBox*>> cases;
  for (size_t i = 0; i < droits.size(); ++i) {
    const int ligne = static_cast<int>(i);
    table->setItem(ligne, 0, new QTableWidgetItem(QString::fromStdString(droits[i].Sid)));
    auto* ecouter = new QCheckBox(table);
    ecouter->setChecked(droits[i].Ecouter);
    auto* deleguer = new QCheckBox(table);
    deleguer->setChecked(droits[i].Deleguer);
    table->setCellWidget(ligne, 1, ecouter);
    table->setCellWidget(ligne, 2, deleguer);
    cases.emplace_back(ecouter, deleguer);
  }
  disposition->addWidget(table);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogue);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
  disposition->addWidget(boutons);
  // Cancelling leaves before the list or ASddl is touched.
  if (dialogue.exec() != QDialog::Accepted) return false;
  for (size_t i = 0; i < droits.size(); ++i) {
    droits[i].Ecouter = cases[i].first->isChecked();
    droits[i].Deleguer = cases[i].second->isChecked();
  }
  const std::string nouveau = EcrireDroitsSddl(droits);
  // The old text is passed through the same writer before the comparison, so a mere difference of
  // notation is no change: "GA" with both boxes left ticked equals "GXGW", and the caller keeps
  // its original text. The answer of the read is ignored because this text was already accepted
  // above.
  std::vector<TypeDroitPrincipal> avant;
  LireDroitsSddl(ASddl, avant);
  if (EcrireDroitsSddl(avant) == nouveau) return false;
  ASddl = nouveau;
  return true;
}

}  // namespace calvane
