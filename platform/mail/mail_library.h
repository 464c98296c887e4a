#pragma once
// The mail library of the host: sending a message with one attachment
// through the user's mail account (Enviar), and the conversion of a stored
// mail password (Encrypt, Decrypt).
//
// Enviar speaks SMTP itself (libcurl). Decrypt and Encrypt use authenticated
// encryption under the key of the module configuration ("[mail] key"); no
// key is built into the program, and neither the key nor a clear password
// ever reaches a log line, a message or an exception text.
#include <string>

namespace quelm::mail {

// The longest short text the library takes; longer ones are cut to this many
// characters (the body is the exception: it is taken whole).
inline constexpr int kShortTextLength = 255;

// Sends one message and returns 1 when the SMTP server accepted it, 0
// otherwise (nothing raises through it). In the caller's argument order:
//   pop3Host, pop3Port, pop3User, pop3Password   (1)-(4) accepted and not
//       used: the SMTP server does its own login, no POP3 session is opened;
//   smtpHost, smtpPort                           (5)-(6) the SMTP server;
//   smtpUser, smtpPassword                       (7)-(8) the login, made only
//       when useAuthentication is 1;
//   fromAddress                                  (9) the sender (MAIL FROM and From:);
//   fromName                                     (10) the sender's display name
//       in From: (empty: the address alone);
//   recipients                                   (11) one or more addresses
//       separated by ";" or ","; blanks around them are dropped;
//   subject                                      (12) cut at 255 characters;
//   attachmentPath                               (13) the file attached under
//       its base name; empty: no attachment; a file that cannot be read fails
//       the sending;
//   body                                         (14) UTF-8 text, taken whole;
//   useAuthentication                            (15) 1: log in with (7)/(8);
//   useSsl                                       (16) 1: implicit TLS on port
//       465, STARTTLS required on any other port, the server's certificate
//       verified against the system's trust store; never plain text then;
//   contentType                                  (17) the body's media type
//       ("text/plain"); the body is always sent as UTF-8;
//   receiptRequest                               (18) 1: ask for a reading
//       receipt to the sender (Disposition-Notification-To); 0: none;
//   attempts                                     (19) how many times to try
//       the connection (1 to 3; other values count as the nearest).
// Every short text argument is cut at 255 characters before use.
// A server that stops answering is given up on: 15 s for connecting (the
// greeting and the login included), 15 s for each reply (the one to the
// message's end too); once the server has accepted the message, its reply to
// QUIT is awaited 3 s and the message counts as sent whatever follows. All
// tries together end within a minute, and no try follows one after which the
// server may hold the message.
int Enviar(const std::string& pop3Host, int pop3Port, const std::string& pop3User,
           const std::string& pop3Password, const std::string& smtpHost, int smtpPort,
           const std::string& smtpUser, const std::string& smtpPassword, const std::string& fromAddress,
           const std::string& fromName, const std::string& recipients, const std::string& subject,
           const std::string& attachmentPath, const std::string& body, int useAuthentication, int useSsl,
           const std::string& contentType, int receiptRequest, int attempts);

// The text to store for a clear password: printable ASCII of at most 255
// characters, different at every call. Raises quelm::Exception, holding no
// secret, when no mail key is configured, when the configuration may not
// hold secrets, or when the password is too long for 255 stored characters
// (longer than kLongestStoredPassword bytes).
std::string Encrypt(const std::string& clearPassword);
inline constexpr int kLongestStoredPassword = 128;

// The clear password of a stored text. Anything that does not decrypt under
// the configured key (another key, an altered or empty text, no key
// configured) gives an empty password; it never raises.
std::string Decrypt(const std::string& storedText);

}  // namespace quelm::mail
