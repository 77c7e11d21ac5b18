/*
 * Turns seconds of a zone's wall clock into UTC and back through the date library's zone database,
 * which stays hidden from the header behind TZone. Courant only chooses a name; DeNom looks it up,
 * rejects unknown ones and is the one place that builds an object from a zone. A constructed
 * object therefore has a non-null Zone, which both conversions dereference untested. Copies share
 * the same constant TZone.
 */
#include "platform/fuseau/FuseauHoraire.h"

#include <date/tz.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>

#include "platform/erreurs/Exception.h"

namespace calvane {

struct TFuseauHoraire::TZone {
  // Points into the date library's database, which owns the zone; nothing here frees it.
  const date::time_zone* Zone = nullptr;
};

namespace {

constexpr std::string_view kDossierZones = "zoneinfo/";

// The zone that /etc/localtime designates by its link into the database; empty when it is no
// such link.
std::string NomDeLocaltime() {
  std::array<char, 4096> cible{};
  // readlink adds no terminating NUL, so the string is built from the returned length. A plain
  // file gives -1 and hence an empty name.
  const ssize_t longueur = readlink("/etc/localtime", cible.data(), cible.size() - 1);
  if (longueur <= 0) return {};
  const std::string chemin(cible.data(), static_cast<size_t>(longueur));
  // "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
  const size_t position = chemin.rfind(kDossierZones);
  return position == std::string::npos ? std::string()
                                       : chemin.substr(position + kDossierZones.size());
}

}  // namespace

TFuseauHoraire::TFuseauHoraire(std::string ANom, std::shared_ptr<const TZone> AZone)
    : FNom(std::move(ANom)), FZone(std::move(AZone)) {}
TFuseauHoraire::TFuseauHoraire(const TFuseauHoraire&) = default;
TFuseauHoraire& TFuseauHoraire::operator=(const TFuseauHoraire&) = default;
TFuseauHoraire::~TFuseauHoraire() = default;

TFuseauHoraire TFuseauHoraire::DeNom(const std::string& ANom) {
  auto zone = std::make_shared<TZone>();
  try {
    zone->Zone = date::locate_zone(ANom);
  } catch (const std::exception&) {
    throw EErreurPlateforme("Fuseau horaire inconnu : \"" + ANom + "\"");
  }
  return TFuseauHoraire(ANom, std::move(zone));
}

TFuseauHoraire TFuseauHoraire::Courant() {
  std::string nom;
  if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0')
    nom = *tz == ':' ? std::string(tz + 1) : std::string(tz);
  // Also reached when TZ is just ":", which leaves an empty name.
  if (nom.empty()) nom = NomDeLocaltime();
  if (nom.empty()) nom = "UTC";
  return DeNom(nom);
}

bool TFuseauHoraire::LocalEnUtc(int64_t ALocal, int64_t& AUtc) const {
  const date::local_seconds local{std::chrono::seconds(ALocal)};
  // With offsets 7200 then 3600 in a repeated hour, subtracting 7200 yields the earlier instant.
  // In a gap AUtc is left unwritten.
  const date::local_info info = FZone->Zone->get_info(local);
  switch (info.result) {
    case date::local_info::nonexistent:
      return false;
    case date::local_info::ambiguous:
    case date::local_info::unique:
      // For a repeated hour "first" holds the earlier offset.
      AUtc = ALocal - info.first.offset.count();
      return true;
  }
  return false;
}

// Cannot fail as LocalEnUtc can: a UTC instant has exactly one offset.
int64_t TFuseauHoraire::UtcEnLocal(int64_t AUtc) const {
  const date::sys_seconds utc{std::chrono::seconds(AUtc)};
  return AUtc + FZone->Zone->get_info(utc).offset.count();
}

}  // namespace calvane
