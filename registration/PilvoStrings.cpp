/*
 * Turns a message number into its fixed English text. Find searches the table from the top and
 * returns a view of a string literal, so the text is not copied and stays valid for as long as the
 * program runs. Registrar makes the numbers by adding a base to a modem library code: status 104
 * becomes 4104, error 111 becomes 3111.
 */
#include "registration/PilvoStrings.h"

#include <algorithm>

namespace
{
struct TableString
{
    int id;
    std::string_view text;
};

// The size must match the rows: one row too many does not compile, while one too few leaves an
// entry with id 0 and no text. $P and $B are left as they stand, for the modem library's
// fillPlaceholders to work on in a copy.
constexpr std::array<TableString, 35> kStrings = {{
    {3101, "Can't access local registration file."},
    {3102, "Unknown error occurred during registration,"},
    {3103, "Can't find any serial ports."},
    {3104, "No modem could be located on your system."},
    {3105, "Not enough free memory to register."},
    {3106, "Could not connect to the registration server."},
    {3107, "An error occurred while logging on to the registration server. "},
    {3108, "A transmission error occurred during registration."},
    {3109, "An error occurred during hangup."},
    {3110, "Process aborted by host."},
    {3111, "The line is busy."},
    {3112, "No dialtone on telephone line."},
    {3113, "No printer available"},
    {3114, "Printer is out of paper."},
    {3115, "Printing was interrupted by an I/O error."},
    {3116, "The printer timed out."},
    {3117, "The TAPI interface is corrupt."},
    {3118, "The was an error in the protocol script."},
    {4104, "Looking for a modem on COM$P at $B baud."},
    {4107, "Dialing the modem."},
    {4108, "Found a modem on COM$P."},
    {4111, "Can't connect to Valtek database."},
    {4121, "Logging in."},
    {4123, "Can't login to Valtek database."},
    {4127, "Login verified."},
    {4201, "Transmitting registration information."},
    {4213, "Transmitting registration information."},
    {4225, "Transmission successful."},
    {4227, "Transmission failed."},
    {4303, "Hanging up the phone."},
    {4305, "Dropping DTR successfully hung up phone."},
    {4311, "Phone is hung up."},
    {4313, "ERROR: Phone is not hung up."},
    {4401, "Registration successful!"},
    {4501, "Can't find a modem!"},
}};
} // namespace

std::string_view PilvoStrings::Find(int id)
{
    const auto found = std::find_if(kStrings.begin(), kStrings.end(),
                                    [id](const TableString& entry) { return entry.id == id; });
    return found == kStrings.end() ? std::string_view() : found->text;
}
