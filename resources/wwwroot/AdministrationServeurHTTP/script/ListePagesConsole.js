// The console's tabs, in the order shown: the three of the server's texts first.
function PagesConsole() {
  return [PagePublicationConsole(), PageENTConsole(), PageSecuriteConsole(), PageMessagerieConsole(),
    PageConnexionsConsole(), PageSurveillanceConsole(), PageJournauxConsole()];
}
