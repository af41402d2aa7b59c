#pragma once
// Journey commands of the mailbox. No screen starts the mail poll or opens the mailbox, so a command
// stands in for the server's delivery and another opens the list.
namespace Halvoran::MailScriptCommands {

void Install();

}  // namespace Halvoran::MailScriptCommands
